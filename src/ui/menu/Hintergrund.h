#pragma once

// The full-screen painting behind the loading screen and the underwater
// main menu: the packaged picture scaled to cover its parent, or the kit's
// two-colour gradient when the picture is missing. Static only.

#include "engine/core/Color.h"

namespace engine {
class Control;
}

namespace glimmaro {

class Hintergrund final {
public:
    Hintergrund() = delete;

    // Added as the parent's lowest child; takes no input.
    static engine::Control* decken(engine::Control& eltern, const char* bild, engine::Color oben,
                                   engine::Color unten);
};

}  // namespace glimmaro
