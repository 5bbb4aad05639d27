/*
 * Drives a diver with input events and checks the resulting direction, velocity and position.
 * Events pushed into the tree take effect at once, while motion happens only when `bewegen` runs,
 * so most tests set up input first and then call `steps`. Only the whirlpool test steps the whole
 * tree, because there another node has to act on the diver.
 */
#include "gameplay/diver/Diver.h"

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/os/InputEvent.h"
#include "gameplay/diver/SteuerknueppelAnzeige.h"
#include "gameplay/diver/Whirlpool.h"

namespace glimmaro {
namespace {

class DiverTest : public ::testing::Test {
protected:
    // The view has its base size, so pointer distances in these tests equal stick distances.
    void SetUp() override {
        diver = tree.root()->add_child<Diver>();
        diver->view_scale = engine::ViewScale(engine::ViewScale::kBaseSize);
    }
    // Sends an action name with key code 0, whereas `letter` sends a key code and no action; the
    // diver has to understand both.
    void key(const char* action, bool down) {
        engine::InputEvent e = engine::InputEvent::key_event(0, down);
        e.action = action;
        tree.push_input(e);
    }
    void letter(char c, bool down) { tree.push_input(engine::InputEvent::key_event(c, down)); }
    void pointer(engine::InputEvent::Type t, engine::Vec2 at) {
        tree.push_input(engine::InputEvent::pointer(t, at));
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            diver->bewegen(1.0 / 60);
        }
    }

    engine::SceneTree tree;
    Diver* diver = nullptr;
};

TEST_F(DiverTest, RestingFingerInTheDeadZoneBrakesGently) {
    using T = engine::InputEvent::Type;
    diver->velocity = {100, 0};
    pointer(T::PointerPress, {500, 500});
    pointer(T::PointerMotion, {505, 500});
    EXPECT_EQ(diver->knueppel_richtung(), engine::Vec2{});
    steps(1);
    EXPECT_NEAR(diver->velocity.x, 100 * (1 - 1.9 / 60), 1e-9);
    pointer(T::PointerRelease, {505, 500});
    steps(1);
    EXPECT_NEAR(diver->velocity.x, 100 * (1 - 1.9 / 60) * (1 - 5.0 / 60), 1e-9);
    EXPECT_FALSE(diver->anzeige()->anchor().has_value());
}

TEST_F(DiverTest, TheStickFloatsAfterTheFinger) {
    using T = engine::InputEvent::Type;
    pointer(T::PointerPress, {500, 500});
    pointer(T::PointerMotion, {700, 500});
    ASSERT_TRUE(diver->anchor().has_value());
    // The stick reaches at most 90 px, so a finger at 700 drags the anchor along to 700 - 90 =
    // 610.
    EXPECT_TRUE(diver->anchor()->is_equal_approx({610, 500}));
    EXPECT_TRUE(diver->knueppel_richtung().is_equal_approx({1, 0}));
    EXPECT_TRUE(diver->anzeige()->stick().is_equal_approx({90, 0}));
    steps(600);
    EXPECT_NEAR(diver->current_speed(), Diver::MAX_SPEED, 1e-3);
    // Half way between the dead zone and full deflection.
    diver->setzen(engine::Vec2{0, 0});
    // With a dead zone of 10 px and full deflection at 90, this is (50 - 10) / (90 - 10) = 0.5.
    diver->ziehen({0, 50});
    EXPECT_TRUE(diver->knueppel_richtung().is_equal_approx({0, 0.5}));
    // The mouse does not steer a touchscreen diver.
    diver->setzen(std::nullopt);
    diver->touchscreen = true;
    pointer(T::PointerPress, {10, 10});
    EXPECT_FALSE(diver->anchor().has_value());
}

// The finger pulls straight down throughout, so a vertical velocity of zero shows that a held key
// replaces the stick instead of adding to it.
TEST_F(DiverTest, KeysWinAndDiagonalsAreUnitLength) {
    using T = engine::InputEvent::Type;
    pointer(T::PointerPress, {500, 500});
    pointer(T::PointerMotion, {500, 700});
    key("ui_left", true);
    EXPECT_EQ(diver->keyboard_direction(), (engine::Vec2{-1, 0}));
    steps(1);
    // From rest, one step gains 260 * 3.2 / 60 = 13.87 px/s.
    EXPECT_NEAR(diver->velocity.x, -260 * 3.2 / 60, 1e-9);
    EXPECT_NEAR(diver->velocity.y, 0, 1e-9);
    key("ui_left", false);
    letter('d', true);
    letter('s', true);
    engine::Vec2 d = diver->keyboard_direction();
    EXPECT_NEAR(d.length(), 1.0, 1e-12);
    EXPECT_NEAR(d.x, d.y, 1e-12);
    // Arrows take over from the letters.
    key("ui_up", true);
    EXPECT_EQ(diver->keyboard_direction(), (engine::Vec2{0, -1}));
    // Up, D and S are still held here; losing the focus must drop them, since their release events
    // may never arrive.
    tree.push_input(engine::InputEvent::of(engine::InputEvent::Type::FocusOut));
    EXPECT_EQ(diver->keyboard_direction(), engine::Vec2{});
}

// Drift moves the position directly: 120 px/s over 60 steps is 120 px, with the diver's own
// velocity left at zero.
TEST_F(DiverTest, CurrentCarriesWithoutSpeedAndBoundsHoldThePosition) {
    diver->drift = {120, 0};
    diver->set_position({0, 0});
    steps(60);
    EXPECT_NEAR(diver->position().x, 120, 1e-6);
    EXPECT_EQ(diver->current_speed(), 0.0);
    diver->bounds = engine::Rect2(0, 0, 200, 100);
    diver->drift = {};
    diver->velocity = {0, 200};
    diver->set_position({100, 95});
    // Even if braking at 5.0 per second first halves the 200 px/s, 0.1 s would carry the diver to
    // 105. The position is held at 100, but the velocity is kept.
    diver->bewegen(0.1);
    EXPECT_DOUBLE_EQ(diver->position().y, 100);
    EXPECT_GT(diver->velocity.y, 0);
}

TEST_F(DiverTest, WhirlpoolPullsAndSwirlsWithinItsRadius) {
    Whirlpool pool;
    engine::Vec2 push = pool.push_at({-110, 0});
    EXPECT_NEAR(push.x, 150, 1e-9);
    EXPECT_NEAR(push.y, -120, 1e-9);  // left of the centre: pushed up
    // Next to the centre, and from 220 px outwards, there is no push at all.
    EXPECT_EQ(pool.push_at({0.5, 0.5}), engine::Vec2{});
    EXPECT_EQ(pool.push_at({220, 0}), engine::Vec2{});
    EXPECT_EQ(pool.push_at({0, 300}), engine::Vec2{});

    auto* placed = tree.root()->add_child<Whirlpool>();
    // The diver is again 110 px left of the centre, so the signs must match the direct call above.
    placed->set_position({110, 0});
    diver->set_position({0, 0});
    tree.step(1.0 / 60);
    EXPECT_GT(diver->velocity.x, 0);
    EXPECT_LT(diver->velocity.y, 0);
}

}  // namespace
}  // namespace glimmaro
