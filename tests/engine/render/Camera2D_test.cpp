/*
 * Exercises the 2D camera in a bare scene tree, stepping time by hand with advance() instead of
 * running a frame loop. The fixture gives each test its own tree and one camera with a fixed view
 * of 1000 x 500, from which the expected centres and rectangles are worked out. The tree owns the
 * cameras, so the raw pointers last as long as the fixture.
 */
#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/render/Viewport.h"

namespace engine {
namespace {

struct CameraFixture : ::testing::Test {
    SceneTree tree;
    Camera2D* camera = nullptr;
    void SetUp() override {
        camera = tree.root()->add_child<Camera2D>();
        camera->set_view_size({1000, 500});
    }
};

TEST_F(CameraFixture, SmoothingGlidesAndResetJumps) {
    camera->set_position_smoothing_enabled(true);
    camera->set_position_smoothing_speed(6);
    camera->reset_smoothing();
    camera->set_position({1000, 0});
    camera->advance(0.1);  // covers 60 % of the way
    EXPECT_TRUE(camera->screen_center().is_equal_approx({600, 0}));
    // Speed times time would be 6 here, so the share of the way covered has to be capped at 1.
    camera->advance(1.0);  // a long frame arrives, it does not overshoot
    EXPECT_TRUE(camera->screen_center().is_equal_approx({1000, 0}));
    camera->set_position({0, 0});
    camera->reset_smoothing();
    EXPECT_TRUE(camera->screen_center().is_equal_approx({0, 0}));
}

TEST_F(CameraFixture, LimitsKeepViewInsideAndCentreWhenTooSmall) {
    camera->set_limits(0, 0, 4000, 400);  // shorter than the 500 high view
    camera->set_position({100, 100});
    camera->advance(0.016);
    // x is held half a view from the left limit, 0 + 500. The limits are 400 high against a view
    // of 500, so y takes their middle, 200, and the view sticks out 50 on both sides.
    EXPECT_TRUE(camera->screen_center().is_equal_approx({500, 200}));
    EXPECT_EQ(camera->visible_rect(), (Rect2{0, -50, 1000, 500}));
    camera->set_position({3900, 100});
    EXPECT_TRUE(camera->screen_center().is_equal_approx({3500, 200}));
}

TEST_F(CameraFixture, SmoothedLimitsGlideTowardTheLimitedTarget) {
    camera->set_limits(0, 0, 4000, 2000);
    camera->set_limit_smoothing_enabled(true);
    camera->set_position_smoothing_enabled(true);
    camera->set_position_smoothing_speed(5);
    camera->set_position({2000, 1000});
    camera->reset_smoothing();
    camera->set_position({-500, 1000});
    EXPECT_TRUE(camera->target_position().is_equal_approx({500, 1000}));
    camera->advance(0.1);
    // The glide heads for the limited target: 2000 + (500 - 2000) * 0.5 = 1250. Heading for the
    // raw position -500 would give 750.
    EXPECT_TRUE(camera->screen_center().is_equal_approx({1250, 1000}));
}

TEST_F(CameraFixture, OffsetZoomAndCanvasTransform) {
    camera->set_position({300, 300});
    camera->set_offset({0, 70});
    camera->set_zoom({2, 2});
    camera->set_zoom({0, 1});  // refused
    camera->advance(0);
    EXPECT_TRUE(camera->screen_center().is_equal_approx({300, 370}));
    // Zoom 2 halves the view to 500 x 250, so its corner is (300 - 250, 370 - 125).
    EXPECT_EQ(camera->visible_rect(), (Rect2{50, 245, 500, 250}));
    Transform2D t = camera->canvas_transform();
    EXPECT_TRUE(t.xform(Vec2{300, 370}).is_equal_approx({500, 250}));
    EXPECT_TRUE(t.xform(Vec2{50, 245}).is_equal_approx({0, 0}));
}

TEST_F(CameraFixture, CurrentCameraIsPerViewAndLastMadeCurrentWins) {
    auto* second = tree.root()->add_child<Camera2D>();
    EXPECT_EQ(Camera2D::current_in(tree, nullptr), camera);
    second->make_current();
    EXPECT_TRUE(second->is_current());
    EXPECT_FALSE(camera->is_current());
    auto* view = tree.root()->add_child<Viewport>("off", Vec2{64, 32});
    auto* inner = view->add_child<Camera2D>();
    EXPECT_EQ(Camera2D::current_in(tree, view), inner);
    EXPECT_EQ(Camera2D::current_in(tree, nullptr), second);
    EXPECT_EQ(inner->view_size(), (Vec2{64, 32}));
    second->set_enabled(false);
    // With the current camera disabled, the view falls back to the remaining enabled one.
    EXPECT_EQ(Camera2D::current_in(tree, nullptr), camera);
}

}  // namespace
}  // namespace engine
