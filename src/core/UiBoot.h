#pragma once

// The interface start-up: sets up once what the whole interface shares (the
// back request, the performance level of the window, the language of the
// command line, fonts, base theme, layout direction and the title font) and
// then answers every back request with the quit question.

#include <memory>

namespace engine {
class Font;
}  // namespace engine

namespace glimmaro {

class UiBoot final {
public:
    static constexpr const char* kName = "UiBoot";

    // The title font of the kit's titles; null until the start-up set it.
    static std::shared_ptr<engine::Font> titelschrift;
};

}  // namespace glimmaro
