/*
 * Checks the flat list of draw items that is collected from a node tree: its order, and the
 * transform, colour and clip stored with each entry. Trees are built with named nodes, and the
 * names are joined into one string so that a whole order can be compared at once. Collecting from
 * a node leaves the camera out, while collecting from the scene tree applies it to the default
 * canvas.
 */
#include "engine/render/CanvasOrder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/render/Viewport.h"

namespace engine {
namespace {

// Clips its children to a 10 x 10 square.
class ClipBox : public Node2D {
public:
    explicit ClipBox(std::string name) : Node2D(std::move(name)) { set_clip_children(true); }
    Rect2 clip_rect() const override { return {0, 0, 10, 10}; }
};

// Joins the item names with single spaces in list order, so a missing, extra or misplaced item
// shows in the failure message. An empty list gives an empty string.
std::string names(const std::vector<CanvasDrawItem>& items) {
    std::string out;
    for (const auto& i : items) {
        out += (out.empty() ? "" : " ") + i.item->name();
    }
    return out;
}

TEST(CanvasOrder, LayersThenZThenTreeOrder) {
    SceneTree tree;
    Node* root = tree.root();
    auto* hud = root->add_child<CanvasLayer>("hud", 10);
    hud->add_child<Node2D>("h");
    auto* back = root->add_child<CanvasLayer>("water", -100);
    back->add_child<Node2D>("w");
    auto* world = root->add_child<Node2D>("world");
    auto* far = world->add_child<Node2D>("far");
    far->set_z_index(-30);
    auto* near = world->add_child<Node2D>("near");
    near->set_z_index(10);
    near->add_child<Node2D>("kelp");
    auto* fish = far->add_child<Node2D>("fish");
    fish->set_z_index(45);  // -30 + 45 = 15: above the near layer
    auto* first = world->add_child<Node2D>("a");
    world->add_child<Node2D>("b");
    first->set_z_index(0);
    // Layer -100 comes first and layer 10 last. Between them the depths are far -30, then world, a
    // and b at 0 in tree order, near 10 with kelp inheriting it, and fish 15.
    EXPECT_EQ(names(CanvasOrder::collect(*root)), "w far world a b near kelp fish h");
}

TEST(CanvasOrder, LayerBreaksTheChainAndHiddenPartsDrop) {
    SceneTree tree;
    auto* screen = tree.root()->add_child<Node2D>("screen");
    screen->set_position({100, 0});
    screen->set_modulate({0.5f, 0.5f, 0.5f, 1});
    auto* window = screen->add_child<CanvasLayer>("window", 60);
    auto* panel = window->add_child<Node2D>("panel");
    panel->set_position({5, 5});
    auto* hidden = screen->add_child<Node2D>("hidden");
    hidden->hide();
    hidden->add_child<Node2D>("under_hidden");
    auto* closed = tree.root()->add_child<CanvasLayer>("closed", 70);
    closed->hide();
    closed->add_child<Node2D>("in_closed");
    // The viewport's content belongs to its own canvas: collecting from the root skips it, and
    // collect_viewport() returns it.
    auto* off = tree.root()->add_child<Viewport>("off");
    off->add_child<Node2D>("offscreen");

    screen->hide();  // the window's layer still shows, as in the scene engine
    auto items = CanvasOrder::collect(*tree.root());
    ASSERT_EQ(names(items), "panel");
    // The layer cuts the chain, so the panel stays at (5, 5) instead of (105, 5) and takes none of
    // the screen's grey.
    EXPECT_TRUE(items[0].transform.origin.is_equal_approx({5, 5}));
    EXPECT_EQ(items[0].modulate, Color{});
    EXPECT_EQ(names(CanvasOrder::collect_viewport(*off)), "offscreen");
}

TEST(CanvasOrder, ClipsOfAncestorsIntersectAndStayOffTheClipper) {
    Node root;
    auto* outer = root.add_child<ClipBox>("outer");
    auto* inner = outer->add_child<ClipBox>("inner");
    inner->set_position({5, 5});
    auto* leaf = inner->add_child<Node2D>("leaf");
    leaf->set_self_modulate({1, 0, 0, 1});
    auto items = CanvasOrder::collect(root);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].clip.has_value());
    EXPECT_EQ(items[1].clip, (Rect2{0, 0, 10, 10}));
    // The inner box covers 5 to 15 on both axes and the outer one 0 to 10, which leaves 5 to 10. A
    // clipper is cut by the boxes above it but not by its own, hence no clip on the outer one.
    EXPECT_EQ(items[2].clip, (Rect2{5, 5, 5, 5}));
    EXPECT_EQ(items[2].modulate, (Color{1, 0, 0, 1}));
}

TEST(CanvasOrder, DefaultCanvasFollowsTheCameraLayersDoNot) {
    SceneTree tree;
    auto* camera = tree.root()->add_child<Camera2D>();
    camera->set_view_size({200, 100});
    camera->set_position({1000, 1000});
    camera->advance(0);
    auto* thing = tree.root()->add_child<Node2D>("thing");
    thing->set_position({1000, 1000});
    auto* hud = tree.root()->add_child<CanvasLayer>("hud", 1);
    hud->add_child<Node2D>("label")->set_position({1000, 1000});
    auto items = CanvasOrder::collect_tree(tree);
    ASSERT_EQ(names(items), "Camera2D thing label");
    // The camera's centre falls on the middle of its 200 x 100 view. The label on the layer keeps
    // its own coordinates.
    EXPECT_TRUE(items[1].transform.origin.is_equal_approx({100, 50}));
    EXPECT_TRUE(items[2].transform.origin.is_equal_approx({1000, 1000}));
}

}  // namespace
}  // namespace engine
