#include "platform/GameServices.h"

namespace platform {

std::shared_ptr<GameServices> device_game_services() {
    // Only the phone builds carry a bridge to Game Center or Play Games.
    return nullptr;
}

}  // namespace platform
