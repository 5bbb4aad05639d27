/*
 * Checks the moving and drawn water effects: a fish school, bubbles, drifting particles, light
 * shafts and the murk veil. The animated ones are configured first, handed to a scene tree and
 * then stepped by hand with fixed times, so limits are tested without waiting. Counts, opacity and
 * rectangles are tested directly through functions that need no tree. Raw pointers kept after
 * add_child stay usable as long as the tree that owns the nodes.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "gameplay/world/AmbientSchool.h"
#include "gameplay/world/BubbleField.h"
#include "gameplay/world/LightRays.h"
#include "gameplay/world/SchwebstoffFeld.h"
#include "gameplay/world/TruebSchleier.h"

namespace glimmaro {
namespace {

TEST(AmbientSchool, TurnsOnlyHeadingOutwardAndOnce) {
    engine::SceneTree tree;
    auto made = std::make_unique<AmbientSchool>();
    made->bounds = engine::Rect2(0, 100, 1000, 400);
    made->speed = 100;
    AmbientSchool* school = tree.root()->add_child(std::move(made));
    // The starting direction is the school's own choice, so the test reads it and places the
    // school near the matching edge.
    double dir = school->direction();
    // Beyond the margin on the side it heads for: it turns and jumps in height.
    school->set_position({dir > 0 ? 900.0 : 100.0, 50.0});
    // Starting at y 50, outside the bounds, makes the height jump visible: the new y must lie
    // between 100 + 60 = 160 and 100 + 220 = 320.
    EXPECT_TRUE(school->step(0.01));
    EXPECT_EQ(school->direction(), -dir);
    double y = school->position().y;
    EXPECT_GE(y, 100 + 400 * 0.15);
    EXPECT_LE(y, 100 + 400 * 0.55);
    // Now heading inward from beyond the margin: it swims on.
    EXPECT_FALSE(school->step(0.01));
    // The school is still beyond the margin here. If position alone decided, it would turn on
    // every step and never get away from the edge.
    EXPECT_EQ(school->position().y, y);
}

TEST(BubbleField, BubblesLeavingTheTopComeBackAtTheBottom) {
    engine::SceneTree tree;
    auto made = std::make_unique<BubbleField>();
    made->bounds = engine::Rect2(0, 0, 500, 300);
    made->count = 40;
    BubbleField* field = tree.root()->add_child(std::move(made));
    ASSERT_EQ(field->bubbles().size(), 40u);
    for (int i = 0; i < 60; ++i) {
        field->step(0.5);
        for (const BubbleField::Bubble& b : field->bubbles()) {
            // y grows downward, so a bubble may rise 20 past the top before it returns, and 300 is
            // the bottom.
            ASSERT_GE(b.at.y, -20.0);
            ASSERT_LE(b.at.y, 300.0);
            ASSERT_GE(b.radius, 2.0);
            ASSERT_LE(b.radius, 5.5);
        }
    }
    EXPECT_EQ(field->bubbles().size(), 40u);
}

TEST(SchwebstoffFeld, CountFollowsAreaDensityAndMurkAndParticlesWrap) {
    // Density counts per million square units: 3400 * 1100 * 58 / 1e6 = 216.92, rounded to 217.
    // Murk 1.0 doubles that to 433.84, so 434. The huge area would ask for 5.8e9, more than a
    // 32-bit int holds, so the cap must apply before the conversion.
    EXPECT_EQ(SchwebstoffFeld::count_for({0, 0, 3400, 1100}, 58, 0), 217);
    EXPECT_EQ(SchwebstoffFeld::count_for({0, 0, 3400, 1100}, 58, 1.0), 434);
    EXPECT_EQ(SchwebstoffFeld::count_for({0, 0, 0, 1100}, 58, 0), 0);
    EXPECT_EQ(SchwebstoffFeld::count_for({0, 0, 1e7, 1e7}, 58, 0), SchwebstoffFeld::kMaxParticles);
    engine::SceneTree tree;
    auto made = std::make_unique<SchwebstoffFeld>();
    made->bounds = engine::Rect2(10, 20, 100, 50);
    // The area is 100 * 50 = 5000, so a density of 20000 gives exactly 100 particles.
    made->dichte = 20000;
    SchwebstoffFeld* field = tree.root()->add_child(std::move(made));
    ASSERT_EQ(field->particles().size(), 100u);
    for (int i = 0; i < 200; ++i) {
        field->step(0.5);
        for (const SchwebstoffFeld::Particle& p : field->particles()) {
            ASSERT_GE(p.at.x, 10.0);
            ASSERT_LE(p.at.x, 110.0);
            ASSERT_GE(p.at.y, 20.0);
            ASSERT_LE(p.at.y, 70.0);
        }
    }
    engine::Image dot = SchwebstoffFeld::dot_image();
    EXPECT_GT(dot.get_pixel(16, 16).a, 240);
    EXPECT_LT(dot.get_pixel(0, 0).a, 5);
}

TEST(LightRays, AtLeastTwoShaftsAndAGuardedSpacing) {
    LightRays rays;
    rays.world_width = 100;
    EXPECT_EQ(rays.shafts(0).size(), 2u);
    rays.world_width = 3400;
    ASSERT_EQ(rays.shafts(0).size(), 13u);
    LightRays::Shaft s = rays.shafts(0)[1];
    EXPECT_DOUBLE_EQ(s.top_left.x, 300 + 137);
    EXPECT_DOUBLE_EQ(s.top_width, 46 + 71);
    rays.ray_spacing = 0;
    // A spacing of 0 must not end in a division by zero; the count stays at 13, as with the
    // default spacing.
    EXPECT_EQ(rays.shafts(10).size(), 13u);
}

TEST(TruebSchleier, OpacityFormulaAndClearRectFallback) {
    // The values follow 0.3 + 1.3 * murk, capped at 0.88: 0.4 gives 0.82, while 0.45 would give
    // 0.885 and is cut. Negative murk counts as 0.
    EXPECT_NEAR(TruebSchleier::deckkraft(0.2), 0.56, 1e-9);
    EXPECT_NEAR(TruebSchleier::deckkraft(0.4), 0.82, 1e-9);
    EXPECT_NEAR(TruebSchleier::deckkraft(0.45), 0.88, 1e-9);
    EXPECT_NEAR(TruebSchleier::deckkraft(0.8), 0.88, 1e-9);
    EXPECT_NEAR(TruebSchleier::deckkraft(-1), 0.3, 1e-9);
    TruebSchleier veil;
    // Without a HUD rectangle the clear area is 30 percent of the view in each direction, centred:
    // 350 + 300 / 2 = 500. A callback that returns nothing leads to the same result as no
    // callback.
    EXPECT_EQ(veil.clear_rect({1000, 500}), engine::Rect2(350, 175, 300, 150));
    veil.hud = [] { return std::optional<engine::Rect2>(engine::Rect2(10, 20, 30, 40)); };
    EXPECT_EQ(veil.clear_rect({1000, 500}), engine::Rect2(10, 20, 30, 40));
    veil.hud = [] { return std::optional<engine::Rect2>(); };
    EXPECT_EQ(veil.clear_rect({1000, 500}), engine::Rect2(350, 175, 300, 150));
}

TEST(TruebSchleier, WithoutItsShaderTheVeilPaintsNothing) {
    engine::SceneTree tree;  // no GL here: the shader cannot be built
    auto* veil = tree.root()->add_child<TruebSchleier>();
    tree.step(1.0 / 60);
    EXPECT_TRUE(veil->draw_list().empty());
}

}  // namespace
}  // namespace glimmaro
