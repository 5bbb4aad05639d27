#pragma once

// The main menu's beach style: the beach house drawn as the backdrop (a tap
// on a built area or a placed piece opens the beach-house page) and the
// player's best finished vehicle moored in front of it in its paint (a tap
// on it opens the shipyard for that vehicle). The boat follows the painted
// beach whenever the menu changes size. Static only.

#include <functional>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vec2.h"

namespace engine {
class Button;
class Control;
}  // namespace engine

namespace glimmaro {

class StrandhausBildschirm;

class StrandMenue final {
public:
    StrandMenue() = delete;

    static constexpr engine::Vec2 BOOT_ORT{0.68, 0.3};
    static constexpr double BOOT_BREITE = 0.085;
    static constexpr double SICHTBAR = 0.8;

    struct Teile {
        engine::ObjectRef<StrandhausBildschirm> kulisse;
        // Null when no finished vehicle has its picture.
        engine::ObjectRef<engine::Button> boot;
    };
    // Lays the backdrop first into `menue` and the boat right after it;
    // `zurueck` is what the pages it opens run when they close.
    static Teile bauen(engine::Control& menue, std::function<void()> zurueck);

    // The boat's place and size on the drawn backdrop, for a picture of
    // `bild` pixels: the button shows the picture's top 80 %.
    struct Platz {
        engine::Vec2 position;
        engine::Vec2 knopf;
        engine::Vec2 bild;
    };
    static Platz platz(const StrandhausBildschirm& kulisse, engine::Vec2 bild);
};

}  // namespace glimmaro
