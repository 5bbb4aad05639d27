/*
 * Turns a fish's surroundings into a velocity on each update. update() picks a state first, from
 * the leaving and arriving flags or from decide(), and then runs the movement of that state.
 * Wandering combines three parts: wander_direction() gives the course, tempo() scales it and
 * quirk_offset() lays a sway on top. Timers advance only in the branch that uses them, so an
 * interrupted wander or hiding rhythm resumes where it stopped.
 */
#include "gameplay/fish/FishBrain.h"

#include <algorithm>
#include <cmath>

namespace glimmaro {
namespace {

bool is(const std::string& behavior, const char* id) {
    return behavior == id;
}

}  // namespace

// The brain keeps a reference to rng, which must outlive it. Behaviours not named here keep the
// default radii. The tests read behavior_, since the parameter has been moved from.
FishBrain::FishBrain(std::string behavior, double speed, engine::Rng& rng)
    : behavior_(std::move(behavior)), speed_(speed), rng_(rng) {
    if (is(behavior_, "scheu")) {
        flee_radius = 260.0;
        notice_radius = 380.0;
    } else if (is(behavior_, "neugierig")) {
        flee_radius = 70.0;
        notice_radius = 340.0;
    } else if (is(behavior_, "versteckt")) {
        flee_radius = 190.0;
        notice_radius = 240.0;
        state_ = State::kHide;
        next_outing_ = rng_.randf_range(2.0, 9.0);
    }
}

// Example for "neugierig" with its radii 70 and 340: a diver at distance 50 with speed 30 gives
// kApproach, the same diver at speed 60 gives kFlee, and one at 200 with speed 60 gives kWander.
FishBrain::State FishBrain::decide(double distance, double diver_speed) const {
    const bool calm = diver_speed < kCalmSpeed;
    if (is(behavior_, "scheu")) {
        return distance < flee_radius && diver_speed >= 80.0 ? State::kFlee : State::kWander;
    }
    if (is(behavior_, "neugierig")) {
        if (distance < flee_radius && !calm) {
            return State::kFlee;
        }
        return distance < notice_radius && calm ? State::kApproach : State::kWander;
    }
    if (is(behavior_, "versteckt")) {
        return distance < notice_radius && diver_speed < 2.2 * kCalmSpeed ? State::kApproach
                                                                          : State::kHide;
    }
    return State::kWander;
}

engine::Vec2 FishBrain::update(double delta, const BrainContext& ctx) {
    const engine::Vec2 to_diver = ctx.diver_position - ctx.position;
    const double distance = to_diver.length();
    // kLeave is final: once set, it holds even if ctx.leaving turns false, and it goes before
    // arriving.
    if (ctx.leaving || state_ == State::kLeave) {
        state_ = State::kLeave;
    } else if (ctx.arriving) {
        state_ = State::kWander;
        return (ctx.anchor - ctx.position).normalized() * (1.15 * speed_);
    } else {
        state_ = decide(distance, ctx.diver_speed);
    }

    // A diver right on the fish still sends it somewhere.
    const engine::Vec2 away =
        to_diver.length_squared() < 0.01 ? engine::Vec2{1.0, 0.0} : -to_diver.normalized();
    switch (state_) {
        case State::kFlee:
            return away * (1.6 * speed_);
        case State::kApproach:
            // Emergence is full at once here; when the fish hides again, hiding_spring() fades it
            // down from this value.
            emerged_ = 1.0;
            if (distance < hold_radius) {
                return away * (0.25 * speed_) +
                       to_diver.orthogonal().normalized() * (0.15 * speed_);
            }
            return to_diver.normalized() * (0.55 * speed_);
        case State::kHide:
            return hiding_spring(delta, ctx);
        case State::kLeave:
            return exit_direction(ctx) * (1.8 * speed_);
        case State::kWander:
            break;
    }
    // Must run before quirk_offset(), which reads the heading_ set here.
    const engine::Vec2 direction = wander_direction(delta, ctx);
    const double factor = tempo(delta);
    return direction * (speed_ * factor) + quirk_offset(delta, ctx);
}

engine::Vec2 FishBrain::wander_direction(double delta, const BrainContext& ctx) {
    retarget_timer_ -= delta;
    if (retarget_timer_ <= 0.0 || ctx.position.distance_to(wander_target_) < 40.0) {
        retarget_timer_ = rng_.randf_range(2.5, 6.0);
        const double turn = rng_.randf_range(-1.3, 1.3);
        const double reach = rng_.randf_range(160.0, 420.0);
        engine::Vec2 candidate = ctx.position + heading_.rotated(turn) * reach;
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // requires.
        candidate.x = std::clamp(candidate.x, ctx.bounds.position.x,
                                 std::max(ctx.bounds.position.x, ctx.bounds.end().x));
        candidate.y = std::clamp(candidate.y, ctx.bounds.position.y,
                                 std::max(ctx.bounds.position.y, ctx.bounds.end().y));
        // Clamping at a wall can leave the target almost on the fish; it then heads toward the
        // middle instead.
        if (candidate.distance_to(ctx.position) < 60.0) {
            candidate = ctx.position + (ctx.bounds.center() - ctx.position).normalized() * 220.0;
        }
        wander_target_ = candidate;
    }
    const engine::Vec2 direction = (wander_target_ - ctx.position).normalized();
    // On the target the direction is zero; keeping the old heading leaves rotated() something to
    // turn.
    if (direction.length_squared() > 0.0) {
        heading_ = direction;
    }
    return direction;
}

double FishBrain::tempo(double delta) {
    if (quirk == "flink") {
        if (dash_time_ > 0.0) {
            dash_time_ = std::max(0.0, dash_time_ - delta);
            return 1.9;
        }
        // The glide counts down only outside a dash. When it ends, the lengths of the next dash
        // and of the glide after it are drawn together, and the dash starts with the next call.
        glide_time_ -= delta;
        if (glide_time_ <= 0.0) {
            dash_time_ = rng_.randf_range(0.5, 1.1);
            glide_time_ = rng_.randf_range(1.0, 2.4);
        }
        return 0.18;
    }
    if (quirk == "traege") {
        return 0.45;
    }
    if (quirk == "huepfend") {
        return 0.85;
    }
    return 1.0;
}

engine::Vec2 FishBrain::quirk_offset(double delta, const BrainContext& ctx) {
    quirk_clock_ += delta;
    const double t = quirk_clock_;
    if (quirk == "huepfend") {
        return {0.0, std::sin(2.6 * t) * 0.34 * speed_};
    }
    if (quirk == "schlaengelnd") {
        return heading_.orthogonal() * (std::sin(3.2 * t) * 0.3 * speed_);
    }
    if (quirk == "kreisend") {
        circle_angle_ += 0.7 * delta;
        return engine::Vec2{std::cos(circle_angle_), 0.6 * std::sin(circle_angle_)} *
               (0.26 * speed_);
    }
    if (quirk == "grundnah") {
        const double floor = ctx.bounds.end().y - 60.0;
        if (ctx.position.y < floor) {
            // The pull eases off near the floor: with speed_ 50 it is capped at 20, and 10 above
            // the floor it is 6.
            return {0.0, std::min(0.4 * speed_, 0.6 * (floor - ctx.position.y))};
        }
        return {};
    }
    if (quirk == "traege") {
        return {0.0, std::sin(0.8 * t) * 0.2 * speed_};
    }
    return {};
}

// With bounds from x = 0 to 3000, a diver at 500 and a fish at 400, side starts as -1 and turns to
// 1, because the left edge is within 600. The else keeps a narrow level from turning it straight
// back.
engine::Vec2 FishBrain::exit_direction(const BrainContext& ctx) const {
    const double offset = ctx.position.x - ctx.diver_position.x;
    double side = offset > 0.0 ? 1.0 : (offset < 0.0 ? -1.0 : 0.0);
    // Near an edge the fish crosses the level rather than bumping into it.
    if (side < 0.0 && ctx.position.x - ctx.bounds.position.x < kAbgangRand) {
        side = 1.0;
    } else if (side > 0.0 && ctx.bounds.end().x - ctx.position.x < kAbgangRand) {
        side = -1.0;
    }
    if (side == 0.0) {
        return {0.0, -1.0};
    }
    return engine::Vec2{side, -0.15}.normalized();
}

engine::Vec2 FishBrain::hiding_spring(double delta, const BrainContext& ctx) {
    constexpr double kPull = 1.4;
    // next_outing_ stands still during an outing, so the pause of 10 to 18 counts from its end.
    if (outing_left_ > 0.0) {
        outing_left_ -= delta;
        emerged_ = std::min(1.0, emerged_ + kPull * delta);
        return (ctx.anchor + outing_offset_ - ctx.position) * kPull;
    }
    next_outing_ -= delta;
    if (next_outing_ <= 0.0) {
        outing_left_ = rng_.randf_range(3.0, 5.0);
        next_outing_ = rng_.randf_range(10.0, 18.0);
        const double x = rng_.randf_range(-1.0, 1.0);
        const double y = rng_.randf_range(-1.0, -0.35);
        // y is at most -0.35, so the fish comes out upward and the vector is never zero.
        // Normalizing leaves the distance to the last draw alone.
        outing_offset_ = engine::Vec2{x, y}.normalized() * rng_.randf_range(110.0, 180.0);
        return (ctx.anchor + outing_offset_ - ctx.position) * kPull;
    }
    emerged_ = std::max(0.0, emerged_ - 0.6 * delta);
    return (ctx.anchor - ctx.position) * kPull;
}

double FishBrain::emergence() const {
    if (is(behavior_, "versteckt") && hides) {
        return std::max(kMindestSichtbarkeit, emerged_);
    }
    return 1.0;
}

double FishBrain::pose_multiplier() const {
    switch (state_) {
        case State::kFlee:
            return 0.7;
        case State::kLeave:
            return 0.6;
        case State::kApproach:
            return is(behavior_, "versteckt") ? 1.35 : 1.25;
        case State::kHide:
            return 0.75;
        case State::kWander:
            break;
    }
    return 1.0;
}

}  // namespace glimmaro
