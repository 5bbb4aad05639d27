/*
 * Drifts a group of simple fish shapes back and forth across its bounds. Entering the tree draws
 * random offsets and phases once; after that step moves the node itself, and draw places the
 * members around it from those offsets and the shared school_phase_.
 */
#include "gameplay/world/AmbientSchool.h"

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {

namespace {}

void AmbientSchool::enter_tree() {
    Node2D::enter_tree();
    if (entered_) {
        return;
    }
    entered_ = true;
    rng_.seed(engine::Rng::random_seed());
    direction_ = rng_.randf() < 0.5 ? 1.0 : -1.0;
    school_phase_ = rng_.randf() * 2 * std::numbers::pi;
    for (int i = 0; i < fish_count; ++i) {
        Member m;
        m.offset.x = rng_.randf_range(-90, 90);
        m.offset.y = rng_.randf_range(-36, 36);
        m.phase = rng_.randf() * 2 * std::numbers::pi;
        members_.push_back(m);
    }
}

bool AmbientSchool::step(double delta) {
    school_phase_ += delta;
    engine::Vec2 at = position();
    at.x += speed * direction_ * delta;
    // The heading is part of the test, so a school still inside the margin after a turn does not
    // flip back. With the default bounds it turns at x 2860 and 140.
    bool turn = (direction_ > 0 && at.x > bounds.end().x - 140) ||
                (direction_ < 0 && at.x < bounds.position.x + 140);
    if (turn) {
        direction_ = -direction_;
        at.y = bounds.position.y + bounds.size.y * rng_.randf_range(0.15, 0.55);
    }
    set_position(at);
    return turn;
}

void AmbientSchool::process(double delta) {
    step(delta);
    queue_redraw();
}

void AmbientSchool::draw(engine::DrawList& list) {
    // Mirrored while heading left, so tails trail behind the travel.
    list.set_transform(engine::Vec2{}, 0.0, {direction_, 1.0});
    for (const Member& m : members_) {
        engine::Vec2 at{m.offset.x * direction_, m.offset.y};
        at += {7 * std::sin(1.3 * school_phase_ + m.phase),
               5 * std::sin(1.8 * school_phase_ + m.phase)};
        // The phase also fixes the size, from 0.4 to 1.2 times fish_size, so it stays constant per
        // fish.
        double s = fish_size * (0.8 + 0.4 * std::sin(m.phase));
        list.draw_circle(at, 0.42 * s, tint);
        list.draw_polygon({at + engine::Vec2{-0.3 * s, 0}, at + engine::Vec2{-0.78 * s, -0.34 * s},
                           at + engine::Vec2{-0.78 * s, 0.34 * s}},
                          tint);
    }
    list.reset_transform();
}

}  // namespace glimmaro
