#include "core/UiBoot.h"

#include "engine/text/Font.h"

namespace glimmaro {

std::shared_ptr<engine::Font> UiBoot::titelschrift;

}  // namespace glimmaro
