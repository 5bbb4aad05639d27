/*
 * Keeps a fixed set of bubbles rising by reusing their slots: the list is filled once on entry,
 * step moves each one and overwrites it when it has left the top, and draw reads the result.
 */
#include "gameplay/world/BubbleField.h"

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {

namespace {}

void BubbleField::enter_tree() {
    Node2D::enter_tree();
    if (entered_) {
        return;
    }
    entered_ = true;
    rng_.seed(engine::Rng::random_seed());
    for (int i = 0; i < count; ++i) {
        bubbles_.push_back(make(true));
    }
}

BubbleField::Bubble BubbleField::make(bool anywhere) {
    Bubble b;
    b.at.x = rng_.randf_range(bounds.position.x, bounds.end().x);
    // The first fill spreads over the whole height; a replacement starts on the bottom edge.
    b.at.y = anywhere ? rng_.randf_range(bounds.position.y, bounds.end().y) : bounds.end().y;
    b.radius = rng_.randf_range(2.0, 5.5);
    b.speed = rng_.randf_range(26, 60);
    b.wobble = rng_.randf() * 2 * std::numbers::pi;
    return b;
}

void BubbleField::step(double delta) {
    for (Bubble& b : bubbles_) {
        b.wobble += 2.2 * delta;
        b.at.y -= b.speed * delta;
        b.at.x += 12 * std::sin(b.wobble) * delta;
        // The 20 px margin exceeds the largest radius of 5.5, so a bubble is fully above the
        // bounds before it is replaced.
        if (b.at.y < bounds.position.y - 20) {
            b = make(false);
        }
    }
}

void BubbleField::process(double delta) {
    step(delta);
    queue_redraw();
}

void BubbleField::draw(engine::DrawList& list) {
    const engine::Color ring(0.85f, 0.96f, 1.0f, 0.5f);
    const engine::Color shine(1, 1, 1, 0.55f);
    for (const Bubble& b : bubbles_) {
        list.draw_arc(b.at, b.radius, 0, 2 * std::numbers::pi, 14, ring, 1.4);
        list.draw_circle(b.at + engine::Vec2{-0.3, -0.3} * b.radius, 0.28 * b.radius, shine);
    }
}

}  // namespace glimmaro
