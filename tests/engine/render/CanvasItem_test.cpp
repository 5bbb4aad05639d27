/*
 * Checks what a canvas item takes over from the nodes above it: colour, visibility, depth,
 * transform and the way to the screen. Most tests build a small tree by hand, change one ancestor
 * and read the result back from a descendant, so a value kept too long shows up as a wrong number.
 * A scene tree is set up just where a camera or the search for layers needs one. Children are
 * owned by their parents, and the raw pointers here merely watch them.
 */
#include "engine/render/CanvasItem.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(CanvasItem, DrawListIsRebuiltOnlyAfterQueueRedraw) {
    Node2D item;
    int calls = 0;
    item.set_draw_function([&](DrawList& list) {
        ++calls;
        list.draw_rect({0, 0, 10, 10}, Color{});
    });
    // Asking for the list runs the draw function; the second request is served from the kept list,
    // so the count stays at 1.
    EXPECT_FALSE(item.draw_list().empty());
    item.draw_list();
    EXPECT_EQ(calls, 1);
    item.queue_redraw();
    item.draw_list();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(item.redraw_count(), 2);
}

TEST(CanvasItem, ModulatePassesDownSelfModulateDoesNot) {
    Node2D parent;
    auto* child = parent.add_child<Node2D>();
    parent.set_modulate({0.5f, 1, 1, 0.5f});
    parent.set_self_modulate({1, 0, 1, 1});
    child->set_modulate({1, 0.5f, 1, 1});
    EXPECT_EQ(parent.final_modulate(), (Color{0.5f, 0, 1, 0.5f}));
    // The child multiplies the parent's modulate by its own. The parent's self modulate has green
    // 0, so if it were passed down, the child's green would be 0 instead of 0.5.
    EXPECT_EQ(child->final_modulate(), (Color{0.5f, 0.5f, 1, 0.5f}));
}

TEST(CanvasItem, VisibilityFollowsCanvasItemsAndLayer) {
    CanvasLayer layer;
    auto* parent = layer.add_child<Node2D>();
    auto* child = parent->add_child<Node2D>();
    int changes = 0;
    parent->visibility_changed.connect([&] { ++changes; });
    EXPECT_TRUE(child->is_visible_in_tree());
    parent->hide();
    // Hiding what is already hidden changes nothing and must not signal again.
    parent->hide();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(child->is_visible_in_tree());
    parent->show();
    // The parent is shown again by now, so the layer alone makes the child invisible.
    layer.hide();
    EXPECT_FALSE(child->is_visible_in_tree());
}

TEST(CanvasItem, ZIndexAddsToParentUnlessAbsoluteAndIsClamped) {
    Node2D layer;
    layer.set_z_index(-50);
    auto* child = layer.add_child<Node2D>();
    child->set_z_index(-10);
    EXPECT_EQ(child->absolute_z(), -60);
    child->set_z_as_relative(false);
    EXPECT_EQ(child->absolute_z(), -10);
    // The setter itself limits the value, so the getter returns the limit and not 100000.
    child->set_z_index(100000);
    EXPECT_EQ(child->z_index(), CanvasItem::kZMax);
}

TEST(Node2D, TransformsChainWithRotationAndMirroring) {
    Node2D parent;
    parent.set_position({100, 50});
    parent.set_rotation(kPi / 2);  // local x points down the screen
    auto* child = parent.add_child<Node2D>();
    child->set_position({10, 0});
    child->set_scale({-2, 3});
    // A quarter turn maps (x, y) to (-y, x). The child's (10, 0) becomes (0, 10), and adding the
    // parent's (100, 50) gives (100, 60).
    EXPECT_TRUE(child->global_position().is_equal_approx({100, 60}));
    EXPECT_TRUE(child->to_global({1, 0}).is_equal_approx({100, 58}));
    EXPECT_TRUE(child->to_local({100, 58}).is_equal_approx({1, 0}));
    // Scale comes first, then the child's offset, then the parent: (0, 1) becomes (0, 3), (10, 3),
    // (-3, 10) and at last (97, 60).
    EXPECT_TRUE(child->to_global({0, 1}).is_equal_approx({97, 60}));

    child->set_global_position({0, 0});
    EXPECT_TRUE(child->global_position().is_equal_approx({0, 0}, 1e-9));
    // The setter works back through the parent: (0, 0) - (100, 50) is (-100, -50), and undoing the
    // quarter turn gives (-50, 100).
    EXPECT_TRUE(child->position().is_equal_approx({-50, 100}, 1e-9));
}

TEST(Node2D, KeptGlobalTransformsFollowEveryMoveAboveThem) {
    Node2D root;
    auto* mid = root.add_child<Node2D>();
    auto* plain = mid->add_child<Node>();  // not a canvas item: the chain stops
    auto* leaf = mid->add_child<Node2D>();
    auto* below_plain = plain->add_child<Node2D>();
    leaf->set_position({1, 2});
    below_plain->set_position({5, 5});
    EXPECT_EQ(leaf->global_position(), Vec2(1, 2));  // read once: kept from now on

    root.set_position({100, 0});
    EXPECT_EQ(leaf->global_position(), Vec2(101, 2));
    mid->translate({0, 10});
    EXPECT_EQ(leaf->global_position(), Vec2(101, 12));
    root.set_scale({2, 2});
    // The root's scale also acts on the offsets below it: (1, 2) + (0, 10) is (1, 12), doubled and
    // moved by 100 this is (102, 24).
    EXPECT_EQ(leaf->global_position(), Vec2(102, 24));
    EXPECT_EQ(below_plain->global_position(), Vec2(5, 5));

    // A new parent, and a parent that moves while it is read from below.
    Node2D other;
    other.set_position({-7, 0});
    // The returned pointer owns the leaf until other takes it, which keeps the raw pointer valid
    // in between. Without a parent, its global position is its local one.
    std::unique_ptr<Node> moved = mid->remove_child(leaf);
    EXPECT_EQ(leaf->global_position(), Vec2(1, 2));
    other.add_child(std::move(moved));
    EXPECT_EQ(leaf->global_position(), Vec2(-6, 2));
    other.set_rotation(kPi);
    EXPECT_TRUE(leaf->global_position().is_equal_approx({-8, -2}, 1e-9));
}

TEST(Node2D, SetGlobalTransformKeepsNegativeScale) {
    Node2D parent;
    parent.set_scale({2, 2});
    auto* child = parent.add_child<Node2D>();
    child->set_global_transform(Transform2D::from_parts({20, 40}, 0.3, {4, -2}));
    EXPECT_TRUE(child->position().is_equal_approx({10, 20}));
    EXPECT_NEAR(child->rotation(), 0.3, 1e-9);
    // The same matrix could be read as scale (-2, 1) with half a turn added to the rotation. The
    // mirroring has to stay on y for the rotation to come back as 0.3.
    EXPECT_TRUE(child->scale().is_equal_approx({2, -1}));
}

TEST(CanvasItem, ScreenConversionsGoThroughCameraOrLayer) {
    SceneTree tree;
    auto* world = tree.root()->add_child<Node2D>();
    auto* fish = world->add_child<Node2D>();
    fish->set_position({1000, 500});
    auto* camera = world->add_child<Camera2D>();
    camera->set_view_size({1920, 1080});
    camera->set_position({1000, 500});
    camera->advance(0.0);
    // The camera's centre shows in the middle of the view.
    EXPECT_TRUE(fish->local_to_screen({0, 0}).is_equal_approx({960, 540}));
    EXPECT_TRUE(fish->screen_to_local({970, 540}).is_equal_approx({10, 0}));

    auto* layer = tree.root()->add_child<CanvasLayer>("hud", 10);
    layer->set_offset({5, 5});
    auto* badge = layer->add_child<Node2D>();
    badge->set_position({100, 100});
    // The layer's offset is added and the camera's position plays no part: 100 + 5 = 105.
    EXPECT_TRUE(badge->local_to_screen({0, 0}).is_equal_approx({105, 105}));
    EXPECT_EQ(badge->canvas_layer(), layer);
    EXPECT_EQ(fish->canvas_layer(), nullptr);
}

TEST(CanvasLayer, LayerIsClampedAndHighVisibleLayerIsFound) {
    SceneTree tree;
    auto* low = tree.root()->add_child<CanvasLayer>("hud", 10);
    auto* window = tree.root()->add_child<CanvasLayer>("window", 500);
    EXPECT_EQ(window->layer(), CanvasLayer::kLayerMax);
    low->set_layer(-1000);
    EXPECT_EQ(low->layer(), CanvasLayer::kLayerMin);

    // Low sits at the minimum by now, so it is the window layer that satisfies the threshold.
    EXPECT_TRUE(CanvasLayer::has_visible_layer_at_least(tree, 50));
    window->hide();
    EXPECT_FALSE(CanvasLayer::has_visible_layer_at_least(tree, 50));
    window->show();
    window->set_layer(49);
    EXPECT_FALSE(CanvasLayer::has_visible_layer_at_least(tree, 50));
    EXPECT_TRUE(CanvasLayer::has_visible_layer_at_least(tree, 49));
    // The returned owner is dropped at once, which destroys the layer, so window must not be used
    // after this line.
    tree.root()->remove_child(window);  // a layer outside the tree does not count
    EXPECT_FALSE(CanvasLayer::has_visible_layer_at_least(tree, 49));
}

}  // namespace
}  // namespace engine
