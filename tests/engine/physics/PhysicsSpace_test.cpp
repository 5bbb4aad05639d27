/*
 * Places areas in a scene tree and checks what point and shape queries find, then what a
 * monitoring area reports as another moves in and out. Queries answer at once from the current
 * positions, while entering and leaving are noticed when the tree steps.
 */
#include "engine/physics/PhysicsSpace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
namespace {

// The position is the middle of the box's bottom edge: with y pointing down, a 100 by 100 box at
// the origin covers x -50 to 50 and y -100 to 0. With an empty mask and monitoring off it can be
// found but looks for nothing itself. The parent owns the area, and the returned pointer is only
// borrowed.
Area2D* add_box(Node* parent, Vec2 at, Vec2 size, std::uint32_t layer, std::string name) {
    auto area = std::make_unique<Area2D>(std::move(name));
    area->set_position(at);
    area->set_collision_layer(layer);
    area->set_collision_mask(0);
    area->set_monitoring(false);
    area->add_shape(Shape2D::rectangle(Rect2(-size.x / 2, -size.y, size.x, size.y)));
    return parent->add_child(std::move(area));
}

std::vector<std::string> names(const std::vector<Area2D*>& areas) {
    std::vector<std::string> out;
    for (Area2D* a : areas) {
        out.push_back(a->name());
    }
    return out;
}

TEST(PhysicsSpace, PointQueryFiltersByMaskCapAndCanvas) {
    SceneTree tree;
    auto* world = tree.root()->add_child<Node2D>("world");
    world->set_position({100, 0});
    add_box(world, {0, 0}, {100, 100}, 4, "rock");
    add_box(world, {10, 0}, {100, 100}, 2, "fish");
    add_box(world, {20, 0}, {100, 100}, 4, "kelp");
    add_box(world, {0, 0}, {100, 100}, 8, "other");
    auto* hud = tree.root()->add_child<CanvasLayer>("hud", 10);
    add_box(hud, {100, 0}, {100, 100}, 4, "on_hud");

    PhysicsSpace space(tree);
    PhysicsSpace::Query q;
    // 6 is 4 + 2, which lets in rock, fish and kelp and leaves out the box on layer 8.
    q.collision_mask = 6;
    q.max_results = 8;
    // The parent's offset counts: the boxes stand around x = 100.
    EXPECT_EQ(names(space.intersect_point({110, -50}, q)),
              (std::vector<std::string>{"rock", "fish", "kelp"}));
    q.max_results = 2;
    EXPECT_EQ(space.intersect_point({110, -50}, q).size(), 2u);
    q.max_results = 8;
    // Ten units below the common bottom edge, so no box is hit.
    EXPECT_TRUE(space.intersect_point({110, 10}, q).empty());
    // A query looks at one canvas only: the box on the layer covers the same point but was missing
    // from the results above, and now it is the sole one.
    q.canvas = hud;
    EXPECT_EQ(names(space.intersect_point({110, -50}, q)), (std::vector<std::string>{"on_hud"}));
}

TEST(PhysicsSpace, ShapeQueryAndUnmonitorableAreas) {
    SceneTree tree;
    Area2D* a = add_box(tree.root(), {0, 0}, {100, 100}, 1, "a");
    add_box(tree.root(), {300, 0}, {100, 100}, 1, "b");
    PhysicsSpace space(tree);
    PhysicsSpace::Query q;
    // At x = 150 the circle covers 90 to 210 and falls into the gap between the boxes, which ends
    // at 50 and 250. At x = 100 it starts at 40 and reaches the first.
    Shape2D probe = Shape2D::circle(60);
    EXPECT_EQ(names(space.intersect_shape(probe, Transform2D::translation({150, -50}), q)),
              (std::vector<std::string>{}));
    EXPECT_EQ(names(space.intersect_shape(probe, Transform2D::translation({100, -50}), q)),
              (std::vector<std::string>{"a"}));
    a->set_monitorable(false);
    EXPECT_TRUE(space.intersect_point({0, -50}, q).empty());
}

TEST(Area2D, MonitoringReportsEnteringAndLeavingOnce) {
    SceneTree tree;
    auto* watcher = tree.root()->add_child<Area2D>("watcher");
    watcher->set_collision_mask(2);
    watcher->add_shape(Shape2D::circle(50));
    Area2D* mover = add_box(tree.root(), {500, 0}, {20, 20}, 2, "mover");
    std::vector<std::string> journal;
    watcher->area_entered.connect([&](Area2D* a) { journal.push_back("in " + a->name()); });
    watcher->area_exited.connect([&](Area2D* a) { journal.push_back("out " + a->name()); });

    tree.step(1.0 / 60.0);
    EXPECT_TRUE(journal.empty());
    // The box now covers y -10 to 10, around the centre of the watcher's circle.
    mover->set_position({0, 10});
    tree.step(1.0 / 60.0);
    // A second step with nothing moved must not report the entry again.
    tree.step(1.0 / 60.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"in mover"}));
    EXPECT_EQ(watcher->overlapping_areas().size(), 1u);
    mover->set_position({500, 0});
    tree.step(1.0 / 60.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"in mover", "out mover"}));
    // Switching monitoring off reports what it was touching as gone.
    mover->set_position({0, 10});
    tree.step(1.0 / 60.0);
    watcher->set_monitoring(false);
    // No step comes in between, so the exit is sent from within set_monitoring.
    EXPECT_EQ(journal.back(), "out mover");
    EXPECT_TRUE(watcher->overlapping_areas().empty());
}

}  // namespace
}  // namespace engine
