#pragma once

// What both maps show in their top left corner: the round back button and,
// beside it, the title with its star line, all kept still above the map.

#include <functional>
#include <string>

#include "engine/core/Rect2.h"

namespace engine {
class Button;
class Control;
class Label;
}  // namespace engine

namespace glimmaro {

class KartenKopf final {
public:
    KartenKopf() = delete;

    static constexpr double KNOPF = 96;
    static constexpr double EINZUG = 130;
    static constexpr double KNOPF_OBEN = 10;
    static constexpr double TITEL_OBEN = 8;
    static constexpr int STERNE_SCHATTEN = 18;
    static constexpr const char* KNOPF_BILD = "ui_knopf_zurueck";

    struct Kopf {
        engine::Label* titel = nullptr;
        engine::Label* sterne = nullptr;
        // Both lines at their places with their minimum sizes.
        engine::Rect2 rechteck() const;
    };
    // The title in the kit's title style and the star line in brass under it.
    static Kopf kopf(engine::Control& eltern, const std::string& titel, int titel_groesse,
                     const std::string& sterne, int sterne_groesse, double sterne_oben);
    // The back button: its picture as its face, else a drawn arrow. It leads
    // to another screen, so it is a scene button.
    static engine::Button* zurueck(engine::Control& eltern, std::function<void()> aktion);

    // The safe-area margins now: left, top, right, bottom.
    struct Raender {
        double links = 0, oben = 0, rechts = 0, unten = 0;
    };
    static Raender raender();
};

}  // namespace glimmaro
