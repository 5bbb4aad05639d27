/*
 * Runs real fish in a stepped tree and checks what they add to their brain's wishes: display size,
 * turning, leaving, crowding and the seabed. Tests that need exact positions swap in a brain with
 * swim speed 0 after `add`, so that any movement left comes from the rule under test.
 */
#include "gameplay/fish/Fish.h"

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"

namespace glimmaro {
namespace {

constexpr double kStep = engine::SceneTree::kPhysicsStep;

// Calm fish do not react to a diver, so only wandering could disturb a test.
std::shared_ptr<FishSpecies> calm_species() {
    auto s = std::make_shared<FishSpecies>();
    s->id = "barsch";
    s->behavior = "ruhig";
    s->body_length = 40.0;
    s->swim_speed = 60.0;
    return s;
}

struct Pond {
    engine::SceneTree tree;
    engine::Rng rng{5};
    engine::Node2D* layer = tree.root()->add_child<engine::Node2D>("spieler");

    // The anchor is moved along with the position. Without `into` the fish joins the shared layer;
    // the crowding test passes other layers.
    Fish* add(const std::shared_ptr<const FishSpecies>& species, engine::Vec2 at,
              engine::Node2D* into = nullptr) {
        auto fish = std::make_unique<Fish>();
        fish->setup(species, {0, 0, 4000, 1000}, 1.0, rng, "albino");
        fish->set_position(at);
        fish->anchor = at;
        return (into != nullptr ? into : layer)->add_child(std::move(fish));
    }
};

// The values fit 27 times the root of the raw length, at least 108, times the scale: 40 gives
// 170.76 and, at 1.5, 256.14. For 10 the root would give only 85.4, so the minimum applies, as it
// does for negative lengths.
TEST(Fish, DisplayLengthFollowsTheRootOfTheRawLength) {
    EXPECT_DOUBLE_EQ(Fish::anzeige_laenge(10), 108.0);
    EXPECT_NEAR(Fish::anzeige_laenge(40), 170.76, 0.005);
    EXPECT_NEAR(Fish::anzeige_laenge(40, 1.5), 256.14, 0.005);
    EXPECT_DOUBLE_EQ(Fish::anzeige_laenge(-3), 108.0);
}

// The level starts at x = 0, so -399 and -401 lie just inside and just outside the margin.
TEST(Fish, LeavingFishExpiresOnlyBeyondFourHundredPixels) {
    Pond pond;
    Fish* fish = pond.add(calm_species(), {-399, 500});
    fish->leaving = true;
    int reports = 0;
    fish->expired.connect([&](Fish*) { ++reports; });
    fish->brain = std::make_unique<FishBrain>("ruhig", 0.0, pond.rng);  // holds still
    pond.tree.step(kStep);
    EXPECT_EQ(reports, 0);
    fish->set_position({-401, 500});
    pond.tree.step(kStep);
    pond.tree.step(kStep);
    EXPECT_EQ(reports, 2);  // on every update until removed
}

TEST(Fish, GuestStartsLeavingWhenItsStayIsOverAndIsNoLongerClamped) {
    Pond pond;
    Fish* fish = pond.add(calm_species(), {100, 500});
    fish->lifetime = 20.0;
    for (int i = 0; i < 60 * 19; ++i) {
        pond.tree.step(kStep);
    }
    EXPECT_FALSE(fish->leaving);
    // One step more than the missing second, so that rounding in the summed time cannot leave the
    // stay unfinished.
    for (int i = 0; i < 61; ++i) {
        pond.tree.step(kStep);
    }
    EXPECT_TRUE(fish->leaving);
    // A fish that is still staying would be put back to the level's edge at 0; one step of
    // swimming is far too short to cover 50 px.
    fish->set_position({-50, 500});
    pond.tree.step(kStep);
    EXPECT_LT(fish->position().x, 0.0);
}

TEST(Fish, TurnsOnlyAfterDriftingBackFarEnough) {
    Pond pond;
    Fish* fish = pond.add(calm_species(), {2000, 500});
    fish->brain = std::make_unique<FishBrain>("ruhig", 0.0, pond.rng);
    const double needed = 0.18 * fish->body_length();
    // Jitter below 2 px/s never turns it.
    for (int i = 0; i < 600; ++i) {
        // The velocity is set anew before each step, since the resting brain would otherwise slow
        // the fish down.
        fish->velocity = {i % 2 == 0 ? -1.5 : 1.5, 0};
        pond.tree.step(kStep);
    }
    EXPECT_GT(fish->facing(), 0.9);
    // A steady drift backward: no turn before `needed` pixels went by.
    double travelled = 0.0;
    // The second condition ends the loop if the fish never turns. Facing passes through zero
    // gradually, which is why up to three times `needed` is allowed below.
    while (fish->facing() > 0.0 && travelled < 10 * needed) {
        const double before = fish->position().x;
        fish->velocity = {-30, 0};
        pond.tree.step(kStep);
        travelled += before - fish->position().x;
    }
    EXPECT_GT(travelled, needed);
    EXPECT_LT(travelled, 3 * needed);
}

// Both pairs start 20 px apart; `c` and `d` overlap just as much but have different parents, so
// their distance must not change.
TEST(Fish, CrowdingFishPushApartOnlyWithinTheirLayer) {
    Pond pond;
    auto species = calm_species();
    Fish* a = pond.add(species, {2000, 500});
    Fish* b = pond.add(species, {2020, 500});
    auto* far = pond.tree.root()->add_child<engine::Node2D>("fern");
    auto* near = pond.tree.root()->add_child<engine::Node2D>("nah");
    Fish* c = pond.add(species, {2000, 500}, far);
    Fish* d = pond.add(species, {2020, 500}, near);
    for (Fish* fish : {a, b, c, d}) {
        fish->brain = std::make_unique<FishBrain>("ruhig", 0.0, pond.rng);
    }
    for (int i = 0; i < 30; ++i) {
        pond.tree.step(kStep);
    }
    EXPECT_GT(b->position().x - a->position().x, 20.0);
    EXPECT_NEAR(d->position().x - c->position().x, 20.0, 1e-6);
}

TEST(Fish, StaysAboveTheFrontSeabed) {
    Pond pond;
    Fish* fish = pond.add(calm_species(), {2000, 900});
    // The seabed is 800 everywhere and the fish starts 100 px below it; a single step must lift it
    // so that its centre is 0.3 body heights above.
    fish->vorderer_boden = [](engine::Vec2) { return 800.0; };
    pond.tree.step(kStep);
    EXPECT_NEAR(fish->position().y, 800.0 - 0.3 * fish->body_height(), 1e-6);
}

}  // namespace
}  // namespace glimmaro
