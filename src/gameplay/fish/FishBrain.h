#pragma once

#include <string>

#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"
#include "engine/os/Rng.h"

namespace glimmaro {

// What a fish knows when it decides: all points in its layer's coordinates.
struct BrainContext {
    engine::Vec2 position;
    engine::Vec2 diver_position;
    double diver_speed = 0.0;
    engine::Vec2 anchor;
    // Where the fish wanders.
    engine::Rect2 bounds;
    bool leaving = false;
    bool arriving = false;
};

// Decides on every fixed update what a fish wants (wander, flee, approach,
// hide with short outings, leave) and returns the velocity to steer toward.
// The state has no memory apart from LEAVE: it follows the diver anew.
class FishBrain final {
public:
    enum class State { kWander, kFlee, kApproach, kHide, kLeave };

    static constexpr double kCalmSpeed = 40.0;
    static constexpr double kAbgangRand = 600.0;
    static constexpr double kMindestSichtbarkeit = 0.65;

    FishBrain(std::string behavior, double speed, engine::Rng& rng);

    engine::Vec2 update(double delta, const BrainContext& ctx);

    // How much a photo of the fish is worth in its current state.
    double pose_multiplier() const;
    // How far a hiding fish has come out, 0.65 to 1.
    double emergence() const;

    State state() const { return state_; }
    const std::string& behavior() const { return behavior_; }
    double speed() const { return speed_; }

    std::string quirk = "gleichmaessig";
    bool hides = true;
    double flee_radius = 150.0;
    double notice_radius = 320.0;
    double hold_radius = 95.0;

private:
    State decide(double distance, double diver_speed) const;
    engine::Vec2 wander_direction(double delta, const BrainContext& ctx);
    double tempo(double delta);
    engine::Vec2 quirk_offset(double delta, const BrainContext& ctx);
    engine::Vec2 exit_direction(const BrainContext& ctx) const;
    engine::Vec2 hiding_spring(double delta, const BrainContext& ctx);

    std::string behavior_;
    double speed_;
    engine::Rng& rng_;
    State state_ = State::kWander;

    engine::Vec2 wander_target_;
    double retarget_timer_ = 0.0;
    engine::Vec2 heading_{1.0, 0.0};
    double emerged_ = 0.0;
    double outing_left_ = 0.0;
    double next_outing_ = 0.0;
    engine::Vec2 outing_offset_;
    double quirk_clock_ = 0.0;
    double dash_time_ = 0.0;
    double glide_time_ = 0.0;
    double circle_angle_ = 0.0;
};

}  // namespace glimmaro
