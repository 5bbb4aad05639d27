/*
 * Keeps the last anchor and offset it was given and draws them as a ring with a knob, or nothing
 * without an anchor.
 */
#include "gameplay/diver/SteuerknueppelAnzeige.h"

#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {

namespace {
constexpr double kTurn = 2 * std::numbers::pi;
}

void SteuerknueppelAnzeige::zeigen(std::optional<engine::Vec2> anchor, engine::Vec2 stick) {
    anchor_ = anchor;
    stick_ = stick;
    queue_redraw();
}

void SteuerknueppelAnzeige::draw(engine::DrawList& list) {
    if (!anchor_) {
        return;
    }
    const engine::Vec2 a = *anchor_;
    list.draw_circle(a, radius, engine::Color(1, 1, 1, 0.06f));
    list.draw_arc(a, radius, 0, kTurn, 48, engine::Color(1, 1, 1, 0.22f), 3);
    // The knob's centre reaches the ring at full pull, so half of it then sticks out.
    list.draw_circle(a + stick_, 0.38 * radius, engine::Color(1, 1, 1, 0.22f));
    list.draw_arc(a + stick_, 0.38 * radius, 0, kTurn, 32, engine::Color(1, 1, 1, 0.4f), 2.5);
}

}  // namespace glimmaro
