/*
 * Drives a TouchRolle with pointer events and a hand-set clock to check when a press is a tap, a
 * drag or a fling. Scroll positions follow from event coordinates, while speeds come from the time
 * between events, which passes only when a test advances the clock. Frames then let a fling run
 * out in steps of their own length. Each button counts its presses in fired, which shows whether a
 * gesture reached it as a tap.
 */
#include "ui/TouchRolle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "KitFixture.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/os/FakeClock.h"

namespace glimmaro::test {
namespace {

using engine::Vec2;

// A list of 600 x 800 at the view's corner holding thirty buttons of 100.
struct TouchRolleTest : KitFixture {
    engine::FakeClock clock;
    TouchRolle* list = nullptr;
    engine::VBoxContainer* column = nullptr;
    std::vector<int> fired = std::vector<int>(30, 0);

    // The column is 30 * 100 = 3000 high in a view of 800, so there are 2200 pixels to scroll. The
    // button under a point is (y + scroll) / 100.
    TouchRolleTest() {
        list = add(std::make_unique<TouchRolle>("list", &clock));
        list->set_position({0, 0});
        list->set_size({600, 800});
        column = list->add_child<engine::VBoxContainer>("column");
        column->set_separation(0);
        for (int i = 0; i < 30; ++i) {
            auto* b = column->add_child<engine::Button>("b" + std::to_string(i));
            b->set_custom_minimum_size({600, 100});
            b->pressed.connect([this, i] { ++fired[i]; });
        }
        settle();
    }
    // Time passes before the event, so the list sees this movement as having taken ms
    // milliseconds.
    void move_after(Vec2 at, double ms) {
        clock.advance(ms / 1000.0);
        move(at);
    }
};

TEST_F(TouchRolleTest, SetUpHidesTheBarAndPassesInputOn) {
    EXPECT_EQ(list->horizontal_mode(), engine::ScrollContainer::ScrollMode::Disabled);
    EXPECT_EQ(list->vertical_mode(), engine::ScrollContainer::ScrollMode::NeverShow);
    EXPECT_EQ(list->scroll_deadzone(), 100000);
    EXPECT_EQ(column->mouse_filter(), engine::MouseFilter::Pass);
    auto* late = column->add_child<engine::Button>("late");
    late->set_custom_minimum_size({600, 100});
    // Children added after set-up are adapted as well, without a frame in between.
    EXPECT_EQ(late->mouse_filter(), engine::MouseFilter::Pass);
    auto* ignoring = column->add_child<engine::Control>("ignoring");
    ignoring->set_mouse_filter(engine::MouseFilter::Ignore);
    auto* inner = ignoring->add_child<engine::Button>("inner");
    EXPECT_EQ(ignoring->mouse_filter(), engine::MouseFilter::Ignore);
    // A control that ignores the pointer keeps its setting, yet its children are still adapted.
    EXPECT_EQ(inner->mouse_filter(), engine::MouseFilter::Pass);
}

TEST_F(TouchRolleTest, FourteenPixelsIsATapFifteenADrag) {
    // y 150 and y 164 both lie on button 1.
    press({100, 150});
    move_after({100, 164}, 16);
    release({100, 164});
    EXPECT_EQ(fired[1], 1);
    EXPECT_FALSE(list->war_wischen());
    EXPECT_EQ(list->v_scroll(), 0);

    press({100, 250});
    move_after({100, 235}, 16);
    EXPECT_TRUE(list->zieht());
    EXPECT_TRUE(list->war_wischen());
    // The movement that started the drag counts in full.
    EXPECT_EQ(list->v_scroll(), 15);
    move_after({100, 135}, 16);
    EXPECT_EQ(list->v_scroll(), 115);
    release({100, 135});
    // Scrolled by 115, the finger at 135 is still over button 2 (135 + 115 = 250), so it is the
    // drag that keeps it from firing.
    EXPECT_EQ(fired[2], 0);
    EXPECT_EQ(fired[3], 0);
    EXPECT_TRUE(list->war_wischen());
    press({100, 400});
    EXPECT_FALSE(list->war_wischen());
    release({100, 400});
}

TEST_F(TouchRolleTest, ButtonAddedLaterDoesNotFireAfterADrag) {
    auto* late = column->add_child<engine::Button>("late");
    late->set_custom_minimum_size({600, 100});
    int late_fired = 0;
    late->pressed.connect([&] { ++late_fired; });
    settle();
    // At the end the new button fills the last 100 pixels of the view, under the press at 750.
    list->set_v_scroll(list->max_v_scroll());
    frame();
    press({100, 750});
    move_after({100, 700}, 16);
    move_after({100, 760}, 16);
    // Only 10 pixels from the press, which would pass for a tap, but a drag once begun stays one.
    release({100, 760});
    EXPECT_EQ(late_fired, 0);
    EXPECT_TRUE(list->war_wischen());
}

TEST_F(TouchRolleTest, FlingIsCappedAndDecays) {
    press({100, 700});
    move_after({100, 685}, 1);  // starts the drag: 15 px in 1 ms
    const double first = list->tempo();
    EXPECT_DOUBLE_EQ(first, 4000 * 0.35);  // capped at 4000, blended by 0.35
    move_after({100, 600}, 1);
    // 85 pixels in 1 ms are capped as well, so the speed goes from 1400 to 1400 + 2600 * 0.35 =
    // 2310.
    EXPECT_DOUBLE_EQ(list->tempo(), first + (4000 - first) * 0.35);
    release({100, 600});
    const double start = list->tempo();
    const int at_release = list->v_scroll();
    for (int i = 0; i < 60; ++i)
        list->get_tree()->step(1.0 / 60.0);
    // Sixty steps make one second, in which the speed falls to 4 percent: 2310 becomes about 92.
    EXPECT_NEAR(list->tempo(), start * 0.04, start * 0.002);
    EXPECT_GT(list->v_scroll(), at_release + 300);
    // It ends once a step rounds to nothing or the speed falls below 20.
    for (int i = 0; i < 240; ++i)
        frame();
    EXPECT_EQ(list->tempo(), 0.0);
}

TEST_F(TouchRolleTest, RestingFingerGivesNoFling) {
    press({100, 700});
    move_after({100, 600}, 10);
    EXPECT_GT(std::abs(list->tempo()), 20);
    // After 81 ms without movement the next frame clears the speed, so the release has nothing to
    // throw.
    clock.advance(0.081);
    frame();
    EXPECT_EQ(list->tempo(), 0.0);
    release({100, 600});
    const int scroll = list->v_scroll();
    frame();
    EXPECT_EQ(list->v_scroll(), scroll);
}

TEST_F(TouchRolleTest, FlingIntoTheEndStopsThere) {
    // Only 10 pixels are left, so the drag of 100 is cut off at the end; the fling cannot move
    // there and is dropped on the next frame.
    list->set_v_scroll(list->max_v_scroll() - 10);
    press({100, 700});
    move_after({100, 600}, 5);
    release({100, 600});
    EXPECT_EQ(list->v_scroll(), list->max_v_scroll());
    frame();
    EXPECT_EQ(list->tempo(), 0.0);
}

TEST_F(TouchRolleTest, WheelScrollsAsInAnyContainer) {
    auto wheel = engine::InputEvent::of(engine::InputEvent::Type::Wheel);
    wheel.position = {100, 100};
    wheel.wheel = {0, -1};
    tree.push_input(wheel);
    EXPECT_GT(list->v_scroll(), 0);
}

TEST_F(TouchRolleTest, TappableControlUsesTheDragThreshold) {
    auto* card = column->add_child<engine::Control>("card");
    card->set_custom_minimum_size({600, 100});
    // Moved to the top, the card covers y 0 to 100, where the presses below land.
    column->move_child(card, 0);
    int taps = 0;
    TouchRolle::tipp(*card, [&] { ++taps; });
    settle();
    EXPECT_EQ(card->cursor_shape(), engine::CursorShape::PointingHand);
    EXPECT_EQ(card->mouse_filter(), engine::MouseFilter::Pass);
    press({100, 50});
    // No motion event comes between, so the distance is measured from press to release: 14
    // sideways still counts, 15 does not.
    release({114, 50});
    EXPECT_EQ(taps, 1);
    press({100, 50});
    release({115, 50});
    EXPECT_EQ(taps, 1);
    // Inside 14 but off the control's rectangle (it ends at 100).
    press({100, 95});
    release({100, 105});
    EXPECT_EQ(taps, 1);
    // The earlier release ended that press, so one without a new press is no tap, even on the
    // card.
    release({100, 50});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace glimmaro::test
