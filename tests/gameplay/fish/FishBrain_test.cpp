/*
 * Feeds single situations to a fish's brain and checks the state it picks and the velocity it
 * wants. The brain neither moves the fish nor looks at a scene: position, diver, anchor and bounds
 * all come in through the context, and each update returns a desired velocity. Random wandering
 * comes from a seeded generator, which keeps the runs repeatable.
 */
#include "gameplay/fish/FishBrain.h"

#include <gtest/gtest.h>

#include "gameplay/fish/School.h"

namespace glimmaro {
namespace {

// The diver is placed to the right of the fish at the same height, so a negative x in the answer
// means away from it.
BrainContext diver_at(double distance, double diver_speed) {
    BrainContext ctx;
    ctx.position = {1000, 500};
    ctx.diver_position = {1000 + distance, 500};
    ctx.diver_speed = diver_speed;
    ctx.anchor = ctx.position;
    ctx.bounds = {0, 0, 4000, 1000};
    return ctx;
}

TEST(FishBrain, StateFollowsTheDiverByBehaviour) {
    struct Case {
        const char* behavior;
        double distance;
        double diver_speed;
        FishBrain::State state;
        double pose;
    };
    using S = FishBrain::State;
    // Neighbouring rows straddle a limit: shy fish bear a diver at 79 px/s and flee at 80, hiding
    // ones change between 87 and 88. An unknown behaviour acts like "ruhig".
    const std::vector<Case> cases = {
        {"scheu", 200, 79, S::kWander, 1.0},        {"scheu", 200, 80, S::kFlee, 0.7},
        {"neugierig", 300, 0, S::kApproach, 1.25},  {"neugierig", 60, 40, S::kFlee, 0.7},
        {"versteckt", 239, 87, S::kApproach, 1.35}, {"versteckt", 239, 88, S::kHide, 0.75},
        {"ruhig", 10, 200, S::kWander, 1.0},        {"unbekannt", 10, 200, S::kWander, 1.0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh brain, so no state carries over from the row before.
        engine::Rng rng(1);
        FishBrain brain(c.behavior, 100, rng);
        const engine::Vec2 desired = brain.update(1.0 / 60.0, diver_at(c.distance, c.diver_speed));
        EXPECT_EQ(brain.state(), c.state) << c.behavior << " at " << c.distance;
        EXPECT_DOUBLE_EQ(brain.pose_multiplier(), c.pose) << c.behavior;
        if (c.state == S::kFlee) {
            // Fleeing runs at 1.6 times the swim speed of 100.
            EXPECT_NEAR(desired.length(), 160.0, 1e-9);
            EXPECT_LT(desired.x, 0.0);  // away from the diver on its right
        }
    }
}

TEST(FishBrain, CuriousFishClosesInThenHovers) {
    engine::Rng rng(1);
    FishBrain brain("neugierig", 100, rng);
    // Approaching uses 0.55 of the swim speed. At 50 px the fish backs off at 25 px/s and slides
    // sideways at 15, up or down, hence the absolute value.
    EXPECT_NEAR(brain.update(0.016, diver_at(300, 0)).x, 55.0, 1e-9);
    const engine::Vec2 hover = brain.update(0.016, diver_at(50, 0));
    EXPECT_NEAR(hover.x, -25.0, 1e-9);
    EXPECT_NEAR(std::abs(hover.y), 15.0, 1e-9);
}

TEST(FishBrain, HidingFishComesOutOnOutingsOnly) {
    engine::Rng rng(3);
    FishBrain brain("versteckt", 80, rng);
    EXPECT_DOUBLE_EQ(brain.emergence(), 0.65);
    // Pose and emergence multiply: 0.75 * 0.65 = 0.4875.
    EXPECT_DOUBLE_EQ(brain.pose_multiplier() * brain.emergence(), 0.4875);
    // Far from the diver the first outing starts within 9 s.
    double most = 0.0;
    // Ten seconds cover the latest start at 9 s and leave one second for coming out fully.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        brain.update(1.0 / 60.0, diver_at(2000, 0));
        most = std::max(most, brain.emergence());
    }
    EXPECT_DOUBLE_EQ(most, 1.0);
    FishBrain shy_only("versteckt", 80, rng);
    shy_only.hides = false;
    EXPECT_DOUBLE_EQ(shy_only.emergence(), 1.0);
}

// The fish is 500 px from the left edge of a 4000 px level with the diver on its right, yet it
// leaves to the right and upwards, at 1.8 times its swim speed.
TEST(FishBrain, LeavingFishCrossesTheLevelNearAnEdge) {
    engine::Rng rng(1);
    FishBrain brain("ruhig", 100, rng);
    BrainContext ctx = diver_at(300, 0);
    ctx.position = {500, 500};
    ctx.diver_position = {800, 500};
    ctx.leaving = true;
    const engine::Vec2 out = brain.update(0.016, ctx);
    EXPECT_EQ(brain.state(), FishBrain::State::kLeave);
    EXPECT_GT(out.x, 0.0);
    EXPECT_LT(out.y, 0.0);
    EXPECT_NEAR(out.length(), 180.0, 1e-9);
    ctx.leaving = false;  // leaving never ends
    brain.update(0.016, ctx);
    EXPECT_EQ(brain.state(), FishBrain::State::kLeave);
}

TEST(FishBrain, GroundHuggerSinksToItsFloorAndNoFurther) {
    // Same seed, same wander: the difference is the quirk's pull alone.
    for (const auto& [y, pull] :
         std::vector<std::pair<double, double>>{{500, 40}, {930, 6}, {950, 0}}) {
        // Two generators with one seed are needed; with a shared one the brains would draw
        // different numbers and the wander would not cancel out.
        engine::Rng rng_a(1);
        engine::Rng rng_b(1);
        FishBrain plain("ruhig", 100, rng_a);
        FishBrain hugger("ruhig", 100, rng_b);
        hugger.quirk = "grundnah";
        BrainContext ctx = diver_at(3000, 0);
        ctx.position = {1000, y};
        const engine::Vec2 diff = hugger.update(0.016, ctx) - plain.update(0.016, ctx);
        EXPECT_NEAR(diff.x, 0.0, 1e-9);
        EXPECT_NEAR(diff.y, pull, 1e-9) << "at y " << y;
    }
}

// The result is a unit direction, not a speed, and stays zero without neighbours even if the fish
// itself is moving.
TEST(School, SteerSeparatesCloseNeighboursAndIsZeroAlone) {
    EXPECT_EQ(School::steer({0, 0}, {10, 0}, {}, {}, 100), engine::Vec2());
    const engine::Vec2 apart = School::steer({0, 0}, {0, 0}, {{10, 0}}, {{0, 0}}, 100);
    EXPECT_LT(apart.x, 0.0);  // separation (1.35) beats cohesion (0.55)
    EXPECT_NEAR(apart.length(), 1.0, 1e-9);
}

}  // namespace
}  // namespace glimmaro
