/*
 * Drives the gui through a live scene tree and checks who receives an event: hit testing, capture,
 * bubbling, focus, hover, tooltips and scrolling. Input enters through the fixture's press, move,
 * release and tap or straight through tree.push_input, and probes, signals and a catcher node
 * record where it ended up. A press ties the pointer to a control until the release, so tests end
 * a press before they begin another gesture on the same controls. The scroll tests share a
 * laid-out column of ten buttons, whose geometry supplies their expected numbers.
 */
#include "engine/gui/Gui.h"

#include <vector>

#include "GuiFixture.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
namespace {

// Remembers the events it received.
struct Probe : Control {
    using Control::Control;
    std::vector<InputEvent::Type> seen;
    // Whether gui_input accepts what it gets. While false, the mouse filter alone decides how far
    // an event travels.
    bool take = false;
    void gui_input(const InputEvent& e) override {
        seen.push_back(e.type);
        if (take) {
            accept_event();
        }
    }
};

// Counts what reached the tree's unhandled input.
struct Catcher : Node {
    int unhandled = 0;
    bool unhandled_input(const InputEvent& /*e*/) override {
        ++unhandled;
        // Returning true reports the event as handled; the count goes up once per event, so a tap
        // adds two.
        return true;
    }
};

struct GuiTest : test::GuiFixture {
    // Adds the probe under parent, which owns it; the returned pointer is for observing and must
    // not be deleted. The rectangle is relative to a parent control.
    Probe* probe(Node* parent, Rect2 r, MouseFilter filter = MouseFilter::Stop) {
        auto* p = parent->add_child<Probe>();
        p->set_rect(r);
        p->set_mouse_filter(filter);
        return p;
    }
};

TEST_F(GuiTest, LaterSiblingsAndHigherLayersAreHitFirst) {
    auto* under = probe(tree.root(), {0, 0, 500, 500});
    auto* over = probe(tree.root(), {100, 100, 100, 100});
    EXPECT_EQ(gui.control_at({150, 150}), over);
    EXPECT_EQ(gui.control_at({50, 50}), under);
    // A z index below the default outranks tree order, so the earlier sibling now lies on top at
    // (150, 150).
    over->set_z_index(-1);
    EXPECT_EQ(gui.control_at({150, 150}), under);

    auto* layer = add<CanvasLayer>("Window", 60);
    auto* veil = layer->add_child<ColorRect>(Color{0, 0, 0, 0.5f});
    veil->set_offsets_preset(LayoutPreset::FullRect);
    EXPECT_EQ(gui.control_at({150, 150}), veil);
    // Hiding the layer takes its controls out of hit testing although the veil itself was never
    // hidden.
    layer->hide();
    EXPECT_EQ(gui.control_at({150, 150}), under);
}

TEST_F(GuiTest, TapOnADimmedVeilReachesTheVeil) {
    auto* button = add<Button>("Start");
    button->set_rect({0, 0, 400, 400});
    int presses = 0;
    // The button lies under the tapped point too, so this count would rise if the press fell
    // through the veil.
    button->pressed.connect([&] { ++presses; });
    auto* layer = add<CanvasLayer>("Window", 60);
    auto* veil = layer->add_child<ColorRect>(Color{0, 0, 0, 0.5f});
    veil->set_offsets_preset(LayoutPreset::FullRect);
    int veil_releases = 0;
    veil->gui_input_received.connect([&](const InputEvent& e) {
        veil_releases += e.type == InputEvent::Type::PointerRelease ? 1 : 0;
    });
    EXPECT_TRUE(tap({200, 200}));
    EXPECT_EQ(veil_releases, 1);
    EXPECT_EQ(presses, 0);
}

TEST_F(GuiTest, CaptureKeepsTheReleaseWithThePressedControl) {
    auto* a = probe(tree.root(), {0, 0, 100, 100});
    auto* b = probe(tree.root(), {200, 0, 100, 100});
    press({50, 50});
    // (250, 50) lies inside b, yet the motion and the release go to a because the press began
    // there.
    move({250, 50});
    release({250, 50});
    using T = InputEvent::Type;
    EXPECT_EQ(a->seen, (std::vector<T>{T::PointerPress, T::PointerMotion, T::PointerRelease}));
    EXPECT_EQ(gui.pointer_position(), Vec2(250, 50));
    EXPECT_TRUE(b->seen.empty());

    // A button pressed and released elsewhere does not fire.
    auto* button = add<Button>("Go");
    button->set_rect({400, 0, 100, 100});
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    press({450, 50});
    EXPECT_TRUE(button->is_held());
    // x = 650 is outside the button's 400 to 500. The button still gets this release through the
    // capture, and has to compare the position before it fires.
    release({650, 50});
    EXPECT_EQ(presses, 0);
    tap({450, 50});
    EXPECT_EQ(presses, 1);
}

TEST_F(GuiTest, PassLetsAPressReachTheParentAndIgnoreIsNeverTheTarget) {
    auto* parent = probe(tree.root(), {0, 0, 400, 400});
    auto* child = probe(parent, {0, 0, 100, 100}, MouseFilter::Pass);
    // The child sees the press first and does not accept it, so its Pass filter hands the same
    // event on to the parent.
    press({50, 50});
    EXPECT_EQ(child->seen.size(), 1u);
    EXPECT_EQ(parent->seen.size(), 1u);
    release({50, 50});

    // Accepting keeps it from the parent; a stopping child keeps it too.
    child->take = true;
    press({50, 50});
    release({50, 50});
    // Still the press and release of the first round: the child accepted both events of the
    // second.
    EXPECT_EQ(parent->seen.size(), 2u);
    child->take = false;
    child->set_mouse_filter(MouseFilter::Stop);
    press({50, 50});
    EXPECT_EQ(parent->seen.size(), 2u);
    // Ends the running press, so that the hit test below starts without a captured control.
    release({50, 50});

    child->set_mouse_filter(MouseFilter::Ignore);
    EXPECT_EQ(gui.control_at({50, 50}), parent);
}

TEST_F(GuiTest, WhatNoControlTakesGoesToUnhandledInput) {
    auto* catcher = add<Catcher>();
    auto* pass = probe(tree.root(), {0, 0, 100, 100}, MouseFilter::Pass);
    probe(tree.root(), {200, 0, 100, 100});
    // Nothing lies at (500, 500), so press and release both fall through: two events.
    tap({500, 500});
    EXPECT_EQ(catcher->unhandled, 2);
    // A Pass control sees both events but accepts neither, and no control above it takes them, so
    // they are counted as unhandled as well: 2 + 2 = 4.
    tap({50, 50});
    EXPECT_EQ(catcher->unhandled, 4);
    EXPECT_EQ(pass->seen.size(), 2u);
    // The probe here has the Stop filter, which consumes the tap even though gui_input never calls
    // accept_event.
    tap({250, 50});
    EXPECT_EQ(catcher->unhandled, 4);
    // No control holds the focus, so the key has no receiver in the gui and raises the count to 5.
    tree.push_input(InputEvent::key_event(27, true));
    EXPECT_EQ(catcher->unhandled, 5);
}

TEST_F(GuiTest, AHookBeforeTheGuiCanConsumeEvents) {
    auto* p = probe(tree.root(), {0, 0, 100, 100});
    bool swallow = true;
    // The lambda reads swallow by reference, so changing the variable later switches the hook
    // without registering it again. Returning true ends the event's way before hit testing.
    gui.add_input_hook(p, [&](const InputEvent&) { return swallow; });
    EXPECT_TRUE(press({50, 50}));
    EXPECT_TRUE(p->seen.empty());
    swallow = false;
    press({50, 50});
    EXPECT_EQ(p->seen.size(), 1u);
}

TEST_F(GuiTest, AHiddenWindowDropsThePressItHeld) {
    auto* layer = add<CanvasLayer>("Window", 60);
    auto* window = layer->add_child<Control>();
    window->set_rect({0, 0, 400, 400});
    auto* button = window->add_child<Button>("Zu");
    button->set_rect({0, 0, 100, 100});
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    press({50, 50});
    // Hiding an ancestor between press and release must cancel the capture. The release comes at
    // the very point of the press, so position alone would let the button fire.
    window->hide();
    release({50, 50});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->is_held());
}

TEST_F(GuiTest, OnlyFocusableControlsTakeTheFocusAndAPressOnNothingEndsIt) {
    auto* field = probe(tree.root(), {0, 0, 100, 100});
    field->set_focus_mode(FocusMode::Click);
    probe(tree.root(), {200, 0, 100, 100});
    tap({50, 50});
    EXPECT_TRUE(field->has_focus());
    // This probe kept its default focus mode: it takes the tap but not the focus, and the field
    // keeps it.
    tap({250, 50});
    EXPECT_TRUE(field->has_focus());
    tap({1000, 1000});
    EXPECT_EQ(gui.focus_owner(), nullptr);
}

TEST_F(GuiTest, HoverEntersAndExits) {
    auto* a = probe(tree.root(), {0, 0, 100, 100});
    int entered = 0, exited = 0;
    a->mouse_entered.connect([&] { ++entered; });
    a->mouse_exited.connect([&] { ++exited; });
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {50, 50}));
    // Moving within the same control must not signal again; entered stays at 1.
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {60, 50}));
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {500, 50}));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    a->set_cursor_shape(CursorShape::PointingHand);
    // The pointer had left the control, so a new motion brings it back before the shape of the
    // hovered control is read.
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {50, 50}));
    EXPECT_EQ(gui.cursor_shape(), CursorShape::PointingHand);
}

// Ten rows of 100 without separation make content 1000 high in a view 300 high, which leaves 1000
// - 300 = 700 to scroll. Row i spans i * 100 to i * 100 + 100.
struct ScrollTest : GuiTest {
    ScrollContainer* scroll = nullptr;
    VBoxContainer* column = nullptr;
    std::vector<Button*> rows;
    int presses = 0;

    void SetUp() override {
        scroll = add<ScrollContainer>();
        scroll->set_rect({0, 0, 400, 300});
        column = scroll->add_child<VBoxContainer>();
        column->set_size_flags_horizontal(SizeFlags::ExpandFill);
        column->set_separation(0);
        for (int i = 0; i < 10; ++i) {
            auto* b = column->add_child<Button>("Row");
            b->set_custom_minimum_size({0, 100});
            b->pressed.connect([this] { ++presses; });
            rows.push_back(b);
        }
        // Sizes and the scroll range come from the layout pass, so it must have run before a test
        // reads them.
        settle();
    }
};

TEST_F(ScrollTest, OffsetIsWholeAndClampedAndSignalled) {
    // The container asks for no height on behalf of its content; otherwise it could not be smaller
    // than its rows.
    EXPECT_EQ(scroll->combined_minimum_size().y, 0);
    EXPECT_EQ(scroll->max_v_scroll(), 700);
    std::vector<int> seen;
    scroll->scrolled.connect([&](int, int v) { seen.push_back(v); });
    scroll->set_v_scroll(5000);
    EXPECT_EQ(scroll->v_scroll(), 700);
    EXPECT_EQ(rows[0]->global_position().y, -700);
    scroll->set_v_scroll(-3);
    EXPECT_EQ(scroll->v_scroll(), 0);
    // The signal carries the clamped offset, not the requested one: 5000 arrives as 700 and -3 as
    // 0.
    EXPECT_EQ(seen, (std::vector<int>{700, 0}));
    EXPECT_EQ(scroll->h_scroll(), 0);
    EXPECT_EQ(column->size().x, 400);

    // Scrolls just far enough. Row 5 ends at 600, so the offset becomes 600 - 300 = 300; row 1
    // then lies above the view and its top, 100, becomes the offset.
    scroll->ensure_control_visible(rows[5]);
    EXPECT_EQ(scroll->v_scroll(), 300);
    scroll->ensure_control_visible(rows[1]);
    EXPECT_EQ(scroll->v_scroll(), 100);

    // Content that shrinks pulls the offset back into range.
    for (int i = 3; i < 10; ++i) {
        rows[i]->hide();
    }
    // Three visible rows are 300 high and fill the view exactly, so the largest offset is 0 and
    // the old 100 is no longer valid.
    settle();
    EXPECT_EQ(scroll->v_scroll(), 0);
}

TEST_F(ScrollTest, WheelScrollsOverButtons) {
    scroll->set_wheel_step(80);
    InputEvent wheel = InputEvent::of(InputEvent::Type::Wheel);
    wheel.position = {200, 150};
    wheel.wheel = {0, -1};
    EXPECT_TRUE(tree.push_input(wheel));
    EXPECT_EQ(scroll->v_scroll(), 80);
    // Two steps up would be 80 - 160 = -80, which is clamped to 0.
    wheel.wheel = {0, 2};
    tree.push_input(wheel);
    EXPECT_EQ(scroll->v_scroll(), 0);
}

TEST_F(ScrollTest, ADragInsideDoesNotPressItsButtons) {
    scroll->set_scroll_deadzone(14);
    press({200, 150});
    EXPECT_TRUE(rows[1]->is_held());
    // The finger has moved 150 - 136 = 14, exactly the dead zone; only a larger distance starts
    // the drag.
    move({200, 136});
    EXPECT_TRUE(rows[1]->is_held());
    EXPECT_EQ(scroll->v_scroll(), 0);
    // Starting the drag takes the press away from the button. The offset counts from the press
    // point, 150 - 100 = 50, with the dead zone not subtracted.
    move({200, 100});
    EXPECT_FALSE(rows[1]->is_held());
    EXPECT_TRUE(scroll->is_dragging());
    EXPECT_EQ(scroll->v_scroll(), 50);
    move({200, 60});
    release({200, 60});
    EXPECT_EQ(scroll->v_scroll(), 90);
    EXPECT_EQ(presses, 0);

    // A press that stays within the dead zone is a tap.
    tap({200, 150});
    EXPECT_EQ(presses, 1);

    // A hidden bar scrolls all the same.
    scroll->set_vertical_mode(ScrollContainer::ScrollMode::NeverShow);
    scroll->set_v_scroll(700);
    EXPECT_EQ(scroll->v_scroll(), 700);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(GuiTest, TooltipShowsAfterTheMouseRestsAndGoesWithIt) {
    auto* a = probe(tree.root(), {0, 0, 100, 100});
    a->set_tooltip("Profil");
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {50, 50}));
    // 0.5 seconds of rest are too short and 0.8 in total are enough, so the delay has to lie
    // between the two.
    tree.step(0.5);
    EXPECT_EQ(gui.tooltip(), nullptr);
    tree.step(0.3);
    ASSERT_NE(gui.tooltip(), nullptr);
    // The tooltip opens 24 below the resting pointer at the same x: 50 + 24 = 74.
    EXPECT_EQ(gui.tooltip()->position(), Vec2(50, 74));
    // The tooltip takes no pointer: the control under it stays hovered.
    EXPECT_EQ(gui.control_at({55, 80}), a);
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {500, 500}));
    EXPECT_EQ(gui.tooltip(), nullptr);

    // A finger never shows one.
    tree.push_input(InputEvent::pointer(InputEvent::Type::PointerMotion, {50, 50}, true));
    tree.step(1.0);
    EXPECT_EQ(gui.tooltip(), nullptr);
}

}  // namespace
}  // namespace engine
