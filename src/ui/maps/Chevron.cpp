/*
 * Draws an arrow as two strokes: punkte works out the three corner points for a size and
 * direction, and draw strokes them twice, shadow first so that the arrow covers it.
 */
#include "ui/maps/Chevron.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Transform2D.h"
#include "engine/render/DrawList.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Vec2;

Chevron::Chevron() : engine::Control("Chevron"), farbe(hex_farbe(0xeaf6fb)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

// The base shape points left and is turned about the centre. In a 100 x 100 area a is 24, so the
// left tip lies at (36.8, 50) and the ends at (63.2, 26) and (63.2, 74).
std::array<Vec2, 3> Chevron::punkte(Vec2 groesse, Richtung richtung) {
    const double pi = std::numbers::pi;
    double winkel = 0;
    switch (richtung) {
        case Richtung::LINKS:
            winkel = 0;
            break;
        case Richtung::OBEN:
            winkel = pi / 2;
            break;
        case Richtung::RECHTS:
            winkel = pi;
            break;
        case Richtung::UNTEN:
            winkel = -pi / 2;
            break;
    }
    const Vec2 c = groesse * 0.5;
    const double a = 0.24 * std::min(groesse.x, groesse.y);
    auto gedreht = [&](Vec2 v) { return c + v.rotated(winkel); };
    return {gedreht({0.55 * a, -a}), gedreht({-0.55 * a, 0}), gedreht({0.55 * a, a})};
}

void Chevron::size_changed() {
    engine::Control::size_changed();
    queue_redraw();
}

void Chevron::draw(engine::DrawList& list) {
    const auto [oben, spitze, unten] = punkte(size(), richtung);
    const Vec2 tiefer{0, 2.5};
    list.draw_line(oben + tiefer, spitze + tiefer, SCHATTEN, staerke);
    list.draw_line(spitze + tiefer, unten + tiefer, SCHATTEN, staerke);
    list.draw_line(oben, spitze, farbe, staerke);
    list.draw_line(spitze, unten, farbe, staerke);
    // Rounds the tip, where the two strokes would otherwise leave a notch.
    list.draw_circle(spitze, staerke / 2, farbe);
}

}  // namespace glimmaro
