/*
 * Draws a padlock from measures that masse() derives from the rectangle's shorter side, so it
 * keeps its proportions at any size.
 */
#include "ui/Schloss.h"

#include <algorithm>
#include <numbers>

#include "engine/render/DrawList.h"
#include "ui/UiTheme.h"

namespace glimmaro {

Schloss::Schloss()
    : engine::Control("Schloss"), farbe(hex_farbe(0xf2e3c0)), rand(hex_farbe(0x3a2a18)) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

Schloss::Masse Schloss::masse(engine::Vec2 groesse) {
    Masse m;
    m.b = std::min(groesse.x, groesse.y);
    const engine::Vec2 c = groesse * 0.5;
    const double b = m.b;
    // In a 100 by 100 rectangle the body spans 19 to 81 across and 52 to 98 down, and the bow's
    // centre lies at 48.7.
    m.koerper = {{c.x - 0.31 * b, c.y + 0.02 * b}, {0.62 * b, 0.46 * b}};
    m.buegel_radius = 0.22 * b;
    m.buegel_mitte = {c.x, c.y + 0.02 * b - 0.15 * m.buegel_radius};
    m.loch_radius = 0.075 * b;
    m.loch_mitte = m.koerper.center() - engine::Vec2{0, 0.04 * b};
    m.steg = {{m.loch_mitte.x - 0.03 * b, m.loch_mitte.y}, {0.06 * b, 0.14 * b}};
    return m;
}

void Schloss::size_changed() {
    engine::Control::size_changed();
    queue_redraw();
}

void Schloss::draw(engine::DrawList& list) {
    const Masse m = masse(size());
    // An empty rectangle draws nothing.
    if (m.b <= 0)
        return;
    const double pi = std::numbers::pi;
    // From pi to 2 pi is the upper half, as y points down. The wider arc in rand goes first and
    // leaves an edge of 0.025 b on both sides of the one in farbe; the body then covers the bow's
    // ends.
    list.draw_arc(m.buegel_mitte, m.buegel_radius, pi, 2 * pi, 24, rand, 0.16 * m.b);
    list.draw_arc(m.buegel_mitte, m.buegel_radius, pi, 2 * pi, 24, farbe, 0.11 * m.b);
    const double g = 0.03 * m.b;
    list.draw_rect(
        {m.koerper.position - engine::Vec2{g, g}, m.koerper.size + engine::Vec2{2 * g, 2 * g}},
        rand);
    list.draw_rect(m.koerper, farbe);
    list.draw_circle(m.loch_mitte, m.loch_radius, rand);
    list.draw_rect(m.steg, rand);
}

}  // namespace glimmaro
