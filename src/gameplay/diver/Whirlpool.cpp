/*
 * Pushes the diver through its velocity on each fixed step and draws a vortex whose motion comes
 * from one growing spin value. The physics step advances that value and requests a redraw; the
 * drawing derives arms and dots from it and keeps no state of its own.
 */
#include "gameplay/diver/Whirlpool.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneTree.h"
#include "engine/render/DrawList.h"
#include "gameplay/diver/Diver.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

namespace {}

void Whirlpool::enter_tree() {
    Node2D::enter_tree();
    set_z_index(5);
}

Vec2 Whirlpool::push_at(Vec2 offset) const {
    Vec2 v = -offset;  // from the diver to the centre
    double d = v.length();
    // Near the centre the direction is undefined and the division would blow up; at the rim the
    // falloff is 0 anyway, so the push starts without a jump.
    if (!(d > 1.0 && d < radius)) {
        return {};
    }
    double falloff = 1.0 - d / radius;
    Vec2 pull = v / d * strength * falloff;
    // The swirl stands at a right angle to the pull. Halfway out with strength 300, the pull is
    // 150 and the swirl 120.
    Vec2 swirl = Vec2{v.y, -v.x}.normalized() * strength * 0.8 * falloff;
    return pull + swirl;
}

void Whirlpool::physics_process(double delta) {
    spin_ += 1.6 * delta;
    queue_redraw();
    Diver* diver = Diver::in(get_tree());
    if (!diver) {
        return;
    }
    diver->velocity += push_at(diver->global_position() - global_position()) * delta;
}

Vec2 Whirlpool::arm_point(int arm, double t, double turn) const {
    // Here t runs from 0 near the centre to 1 at the rim, and the 3.2 radians of twist bend the
    // arm into a spiral.
    double angle = turn + 2 * std::numbers::pi * arm / ARME + 3.2 * t;
    return Vec2::from_angle(angle) * (radius * (0.12 + 0.88 * t));
}

void Whirlpool::draw(engine::DrawList& list) {
    // Flattens the picture only; push_at still works on a full circle.
    list.set_transform(Vec2{}, 0.0, {1.0, STAUCHUNG});
    // Discs go from large to small, so their faint layers add up toward the middle.
    for (int i = 0; i <= 6; ++i) {
        double t = i / 6.0;
        Color c = schaum.lerp(tiefe, static_cast<float>(0.25 + 0.75 * t))
                      .with_alpha(static_cast<float>(0.04 + 0.13 * t));
        list.draw_circle({}, radius * (1 - 0.86 * t), c);
    }
    list.draw_arc({}, 0.97 * radius, 0, 2 * std::numbers::pi, 72, schaum.with_alpha(0.26f), 2.5);
    const double turn = 1.2 * spin_;
    for (int a = 0; a < ARME; ++a) {
        for (int k = 0; k < GLIEDER; ++k) {
            double t0 = 1.0 - static_cast<double>(k) / GLIEDER;
            double t = 1.0 - static_cast<double>(k + 1) / GLIEDER;
            list.draw_line(arm_point(a, t0, turn), arm_point(a, t, turn),
                           schaum.with_alpha(static_cast<float>(0.16 + 0.34 * (1 - t))),
                           1.6 + 4.4 * t);
        }
        for (int i = 0; i < 5; ++i) {
            double x = 0.22 * spin_ + i / 5.0 + 0.11 * a;
            // Taking the fraction makes a dot run from the rim inward and start again: x = 1.3
            // gives t = 0.7.
            double t = 1.0 - (x - std::floor(x));
            double g = 2 + 6 * t;
            double alpha = 0.22 + 0.45 * t;
            Vec2 at = arm_point(a, t, turn);
            list.draw_circle(at, g, schaum.with_alpha(static_cast<float>(alpha)));
            list.draw_circle(at + Vec2{-0.3 * g, -0.35 * g}, 0.32 * g,
                             Color(1, 1, 1, static_cast<float>(0.9 * alpha)));
        }
    }
    list.reset_transform();
}

}  // namespace glimmaro
