#pragma once

// The frame the kit's small windows share: a holder over the whole view, a
// veil over it that stops every press beneath, and a pill panel holding a
// column, kept centred in the safe area. Each window decides what its veil
// does and what goes into the column.

#include <functional>

#include "engine/core/Color.h"

namespace engine {
class ColorRect;
class Control;
class Node;
class PanelContainer;
class StyleBoxFlat;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

struct FensterRahmen {
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr int RADIUS = 20;

    engine::Control* halter = nullptr;
    engine::ColorRect* schleier = nullptr;
    engine::PanelContainer* panel = nullptr;
    engine::StyleBoxFlat* stil = nullptr;
    engine::VBoxContainer* spalte = nullptr;

    // Adds the frame to `ebene`: a black veil of `schleier_deckkraft`, the
    // panel's content 28 from its sides, 18 from its top and 22 from its
    // bottom, `abstand` between the column's rows. `mittig` false: the
    // window keeps the panel in view itself, as one whose column holds a
    // scroll list must.
    static FensterRahmen bauen(engine::Node& ebene, engine::Color panel_farbe,
                               float schleier_deckkraft, int abstand = 12, bool mittig = true);

    // The panel's content margins, the same at both sides.
    void innen(int seite, int oben, int unten) const;
    // A tap on the veil calls `aktion`, which decides on any sound.
    void tipp_daneben(std::function<void()> aktion) const;
};

}  // namespace glimmaro
