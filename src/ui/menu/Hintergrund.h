#pragma once

// The full-screen painting behind the loading screen, the underwater main
// menu and the leaderboard: the packaged picture scaled to cover its parent, or the kit's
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
    // The same for a picture with clear parts (a layer of the dive's
    // backdrop): the gradient always lies under it, so nothing behind the
    // parent shows through. Returns the picture, or the gradient without one.
    static engine::Control* ueber_verlauf(engine::Control& eltern, const char* bild,
                                          engine::Color oben, engine::Color unten);
};

}  // namespace glimmaro
