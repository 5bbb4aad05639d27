/*
 * Checks how a photo is judged, from single formulas up to whole pictures. The scorer tests call
 * pure functions with worked numbers. The capture tests build a small scene, pass its fish and a
 * frame to `evaluate` and read the result as a value tree. The occlusion tests add kelp areas to
 * the same scene, step the tree, build a physics space from it and ask how much of one fish is
 * visible.
 */
#include "gameplay/camera/PhotoCapture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/render/CanvasLayer.h"
#include "gameplay/camera/OcclusionSampler.h"
#include "gameplay/camera/PhotoScorer.h"
#include "gameplay/fish/Fish.h"

namespace glimmaro {
namespace {

// Expected values have four decimals, so the tolerance of 5e-5 is half a unit in the last place.
TEST(PhotoScorer, WorkedQualities) {
    struct Case {
        double containment;
        double coverage;
        double framing;
    };
    // Full containment with a tenth of the 0.3 coverage costs only 0.108, while no containment
    // gives zero even at full coverage.
    for (const Case& c : std::vector<Case>{{1.0, 0.3, 1.0},
                                           {1.0, 0.03, 0.892},
                                           {0.5, 0.3, 0.5178},
                                           {0.5, 0.0, 0.4578},
                                           {0.0, 1.0, 0.0}}) {
        EXPECT_NEAR(PhotoScorer::framing_quality(c.containment, c.coverage), c.framing, 5e-5);
    }
    // A single factor of 0.75 weighs more than linearly: 0.75 to the power 1.5 is 0.6495. The next
    // line shows that a factor above 1 cannot lift the result over 1.0.
    EXPECT_NEAR(PhotoScorer::combine(1.0, 1.0, 0.75, 1.0), 0.6495, 5e-5);
    EXPECT_DOUBLE_EQ(PhotoScorer::combine(1.0, 1.0, 1.0, 1.25), 1.0);
    EXPECT_DOUBLE_EQ(PhotoScorer::centering_quality(1.0), 0.45);
    // A box centred on the frame's corner; frames without size.
    EXPECT_DOUBLE_EQ(PhotoScorer::offset_ratio_of({90, 90, 20, 20}, {0, 0, 100, 100}), 1.0);
    // A frame without width must not lead to a division by zero: the offset counts as the worst,
    // 1.0, and the coverage as none, 0.0.
    EXPECT_DOUBLE_EQ(PhotoScorer::offset_ratio_of({0, 0, 10, 10}, {0, 0, 0, 100}), 1.0);
    EXPECT_DOUBLE_EQ(PhotoScorer::coverage_of({0, 0, 10, 10}, {0, 0, 0, 100}), 0.0);
    // A factor of 1.35 fits both lines, with rounding to the nearest whole: 13.5 becomes 14 and
    // 20.25 becomes 20.
    EXPECT_EQ(PhotoScorer::points_for(10, "silber"), 14);
    EXPECT_EQ(PhotoScorer::points_for(15, "silber"), 20);
    EXPECT_DOUBLE_EQ(PhotoScorer::multi_species_bonus(4), 1.75);
}

// The tree owns every node; `fish` holds plain pointers in the order of adding, which tests use as
// indices and pass to `evaluate`. Fish go under "spieler" and kelp under "nah", so both share one
// canvas.
struct Scene {
    engine::SceneTree tree;
    engine::Rng rng{1};
    engine::Node2D* spieler = tree.root()->add_child<engine::Node2D>("spieler");
    engine::Node2D* nah = tree.root()->add_child<engine::Node2D>("nah");
    std::vector<engine::Node*> fish;

    // The swim area reaches 5000 px to each side of the origin, so the positions used here lie
    // well inside it.
    Fish* add(const std::string& id, std::int64_t base_points, engine::Vec2 at) {
        auto species = std::make_shared<FishSpecies>();
        species->id = id;
        species->base_points = base_points;
        auto made = std::make_unique<Fish>();
        made->setup(species, {-5000, -5000, 10000, 10000}, 1.0, rng, "albino");
        made->set_position(at);
        Fish* raw = spieler->add_child(std::move(made));
        fish.push_back(raw);
        return raw;
    }
    // The area is there only to be found: it carries the occluder layer but looks for nothing
    // itself. It stays at the origin, so `rect` can be given in world coordinates.
    engine::Area2D* occluder(const engine::Rect2& rect, double depth) {
        auto* area = nah->add_child<engine::Area2D>("kelp");
        area->set_collision_layer(OcclusionSampler::LAYER_OCCLUDER);
        area->set_collision_mask(0);
        area->set_monitoring(false);
        area->set_meta("depth_layer", depth);
        area->add_shape(engine::Shape2D::rectangle(rect));
        return area;
    }
};

// The frame is centred on the origin, where three of the fish sit. Base points of 8, 4 and 6 at
// 2.5 each give 20, 10 and 15, together 45, and three species multiply that by 1.5.
TEST(PhotoCapture, PerfectShotsOfThreeSpeciesWithTheBonus) {
    Scene scene;
    scene.add("a", 8, {0, 0});
    scene.add("b", 4, {0, 0});
    scene.add("c", 6, {0, 0});
    scene.add("a", 8, {2000, 0});  // outside the frame
    // The last argument names the species already known, which is why only "b" is no first time
    // below.
    const engine::Value photo =
        PhotoCapture::evaluate({-250, -150, 500, 300}, scene.fish, nullptr, {"b"});
    ASSERT_EQ(photo["entries"].size(), 3u);
    EXPECT_EQ(photo["entries"][0]["fish_id"], "a");
    EXPECT_EQ(photo["entries"][0]["grade"], "perfekt");
    EXPECT_EQ(photo["entries"][0]["points"], 20);
    EXPECT_EQ(photo["entries"][0]["first_time"], true);
    // "b" was added second but is listed last, having the fewest base points.
    EXPECT_EQ(photo["entries"][2]["fish_id"], "b");
    EXPECT_EQ(photo["entries"][2]["first_time"], false);
    EXPECT_EQ(photo["base_points"], 45);
    EXPECT_DOUBLE_EQ(photo["bonus"].get<double>(), 1.5);
    EXPECT_EQ(photo["total_points"], 68);  // 67.5 rounds away from zero
}

// The off-centre fish is added first, so taking the first fish of a species instead of its best
// shot would fail here.
TEST(PhotoCapture, BestShotPerSpeciesAndNothingAtTheEdge) {
    Scene scene;
    scene.add("a", 10, {120, 0});  // off centre
    scene.add("a", 10, {0, 0});
    const engine::Value photo =
        PhotoCapture::evaluate({-250, -150, 500, 300}, scene.fish, nullptr, {});
    ASSERT_EQ(photo["distinct_species"], 1);
    EXPECT_EQ(photo["entries"][0]["grade"], "perfekt");

    const engine::Rect2 box = static_cast<Fish*>(scene.fish[1])->world_rect();
    // This frame starts exactly where the box ends: they share an edge but no area, which must not
    // count as a picture. Without entries the bonus stays at 1.0 and the total at 0.
    const engine::Rect2 touching{box.end().x, box.position.y, 300, 300};
    const engine::Value none = PhotoCapture::evaluate(touching, {scene.fish[1]}, nullptr, {});
    EXPECT_TRUE(none["entries"].empty());
    EXPECT_EQ(none["total_points"], 0);
    EXPECT_DOUBLE_EQ(none["bonus"].get<double>(), 1.0);
}

// The target's own layer is full of other fish, which must neither count as cover nor keep the
// kelp from being found.
TEST(OcclusionSampler, OnlyANearerLayerHidesEvenInACrowd) {
    Scene scene;
    Fish* target = scene.add("a", 10, {0, 0});
    // A crowd of bodies over the same spot comes first in tree order.
    for (int i = 0; i < 10; ++i) {
        scene.add("crowd", 1, {0, 0});
    }
    const engine::Rect2 box = target->world_rect();
    // Kelp over the left half of the box.
    engine::Area2D* kelp = scene.occluder(
        {box.position - engine::Vec2{50, 50}, {box.size.x / 2 + 50, box.size.y + 100}}, 1.35);
    scene.tree.step(engine::SceneTree::kPhysicsStep);
    engine::PhysicsSpace space(scene.tree);
    EXPECT_DOUBLE_EQ(OcclusionSampler::visibility(*target, &space), 0.5);
    // The depth is read anew at each query, so no further step is needed. At 1.0 the kelp is no
    // longer nearer than the fish and hides nothing.
    kelp->set_meta("depth_layer", 1.0);
    EXPECT_DOUBLE_EQ(OcclusionSampler::visibility(*target, &space), 1.0);
    // Without a physics space nothing can be looked up, and the fish counts as fully visible.
    EXPECT_DOUBLE_EQ(OcclusionSampler::visibility(*target, nullptr), 1.0);
}

TEST(OcclusionSampler, AShapesEdgeHidesAndAreasOfOtherCanvasesDoNot) {
    Scene scene;
    Fish* target = scene.add("a", 10, {0, 0});
    // Sample points sit in the middle of their columns, so the second one lies 1.5 column widths
    // from the left of the inner box.
    auto second_column = [&] {
        const engine::Rect2 inner = OcclusionSampler::sample_box(target->world_rect());
        return inner.position.x + inner.size.x * 1.5 / OcclusionSampler::SAMPLES_X;
    };
    // Near x = 100, where the kelp's edge below lands exactly on the points;
    // after the step, so that the fish stays where the kelp is placed.
    target->set_position({std::round(100.0 - second_column()), 0});
    scene.tree.step(engine::SceneTree::kPhysicsStep);
    const double edge = second_column();
    const engine::Rect2 inner = OcclusionSampler::sample_box(target->world_rect());
    // With an edge near 100, taking off 64 and adding it again is exact in floating point, so the
    // kelp ends precisely on the sample column. The assertion below guards this, as a rounded edge
    // would test something else.
    const engine::Rect2 kelp{edge - 64, inner.position.y - 50, 64, inner.size.y + 100};
    ASSERT_EQ(kelp.end().x, edge);
    scene.occluder(kelp, 1.35);
    // Kelp over everything, but drawn on a layer of its own, is another canvas.
    auto* layer = scene.tree.root()->add_child<engine::CanvasLayer>("front", 5);
    auto* other = layer->add_child<engine::Area2D>("kelp");
    other->set_collision_layer(OcclusionSampler::LAYER_OCCLUDER);
    // At 1.8 this kelp is nearer than the other and covers the whole sample box, so visibility
    // would drop to 0 if its canvas were not told apart.
    other->set_meta("depth_layer", 1.8);
    other->add_shape(engine::Shape2D::rectangle(inner.grow(100)));
    engine::PhysicsSpace space(scene.tree);
    // The second column lies on the edge, the first inside: half is hidden.
    EXPECT_DOUBLE_EQ(OcclusionSampler::visibility(*target, &space), 0.5);
}

}  // namespace
}  // namespace glimmaro
