/*
 * Draws the star for stufe near the top-right corner. Entering the tree decides whether process
 * runs; process then advances zeit_ and requests a redraw, and draw passes that time to
 * PrismaStern. The stages below build a still polygon instead.
 */
#include "ui/collection/MeisterEmblem.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawList.h"
#include "progression/Meisterschaft.h"
#include "ui/PrismaStern.h"

namespace glimmaro {

namespace {
constexpr engine::Color kScheibe{0.03f, 0.1f, 0.15f, 0.85f};
}  // namespace

MeisterEmblem::MeisterEmblem() : engine::Control("MeisterEmblem") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void MeisterEmblem::enter_tree() {
    engine::Control::enter_tree();
    // Only the prism star moves.
    set_process(stufe >= Meisterschaft::PRISMA);
}

void MeisterEmblem::process(double delta) {
    engine::Control::process(delta);
    zeit_ += delta;
    queue_redraw();
}

void MeisterEmblem::draw(engine::DrawList& list) {
    if (stufe <= 0)
        return;
    const engine::Vec2 m{size().x - RADIUS - EINZUG, RADIUS + EINZUG};
    list.draw_circle(m, 22, kScheibe);
    if (stufe >= Meisterschaft::PRISMA) {
        PrismaStern::zeichne(list, m, RADIUS, zeit_);
        return;
    }
    std::vector<engine::Vec2> stern;
    // Ten corners, 36 degrees apart, alternate between tip and notch. With y pointing down, -90
    // puts k = 0 straight up at radius 17; k = 1 follows at -54 degrees with radius 17 * 0.44 =
    // 7.48.
    for (int k = 0; k < 10; ++k) {
        const double winkel = (-90.0 + 36.0 * k) * std::numbers::pi / 180.0;
        const double r = k % 2 == 0 ? RADIUS : RADIUS * 0.44;
        stern.push_back(m + engine::Vec2{std::cos(winkel), std::sin(winkel)} * r);
    }
    list.draw_polygon(stern, Meisterschaft::farbe(stufe));
    list.draw_circle(m + engine::Vec2{-RADIUS * 0.18, -RADIUS * 0.22}, RADIUS * 0.14,
                     {1, 1, 1, 0.7f});
}

}  // namespace glimmaro
