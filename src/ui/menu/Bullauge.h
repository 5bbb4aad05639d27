#pragma once

// The main menu's porthole buttons: a round button that shows a packaged
// picture in place of its own looks (the kit's plain round button when the
// picture is missing), standing in a small column above its label, and the
// placing of such a column at a corner of the screen inside the safe area.
// Static only.

#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/gui/Control.h"
#include "ui/Bilder.h"

namespace engine {
class Button;
class Label;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class Bullauge final {
public:
    Bullauge() = delete;

    static constexpr const char* BILD = "bild";

    // A porthole of `durchmesser`, its picture `einzug` inside its edge (the
    // small copy up to 180). `ersatz` is the plain button's text.
    static std::unique_ptr<engine::Button> knopf(const std::string& bild, double durchmesser,
                                                 double einzug = 0, const std::string& ersatz = "");
    // Which copy of `bild` a porthole of `durchmesser` shows (the picture
    // itself need not exist).
    static Bilder::Name bild_fuer(const std::string& bild, double durchmesser);
    // The picture a porthole shows; null when it shows the plain button.
    static engine::TextureRect* bild(const engine::Button& knopf);

    // The button over its label (FOAM with the kit's shadow, centred, at
    // least as wide as the button); `abstand` negative reaches into the
    // button's lower edge.
    static engine::VBoxContainer* spalte(engine::Control& eltern, const std::string& name,
                                         std::unique_ptr<engine::Button> knopf,
                                         const std::string& text, int schrift, int abstand);
    static engine::Label* beschriftung(engine::VBoxContainer& spalte, const std::string& text,
                                       int schrift, double breite);

    // Puts `c` at a corner of its parent, `versatz` in from that corner's
    // safe-area margins (x toward the middle, y toward the middle).
    static void ecke(engine::Control& c, engine::LayoutPreset ecke, engine::Vec2 versatz);
};

}  // namespace glimmaro
