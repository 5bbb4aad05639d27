/*
 * Drives a button with pointer and key events sent through the tree and checks its signals,
 * drawing state and style boxes. SetUp places it at x 100 to 300 and y 100 to 180, so (150, 150)
 * is over it and (500, 500) is not. The press counter runs on through a test, so later
 * expectations include earlier presses.
 */
#include "engine/gui/Button.h"

#include "GuiFixture.h"
#include "engine/gui/StyleBoxFlat.h"

namespace engine {
namespace {

struct ButtonTest : test::GuiFixture {
    Button* button = nullptr;
    int presses = 0;
    void SetUp() override {
        button = add<Button>("Los");
        button->set_rect({100, 100, 200, 80});
        button->pressed.connect([this] { ++presses; });
    }
};

TEST_F(ButtonTest, PressAndReleaseOverItFire) {
    press({150, 150});
    EXPECT_EQ(button->draw_state(), Button::State::Pressed);
    // Leaving while held changes the look but does not end the press: coming back and releasing
    // over the button still fires.
    move({500, 500});
    EXPECT_EQ(button->draw_state(), Button::State::Normal);
    move({150, 150});
    release({150, 150});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->has_focus());
}

TEST_F(ButtonTest, CancelledAndDisabledPressesFireNothing) {
    press({150, 150});
    button->cancel_press();
    release({150, 150});
    EXPECT_EQ(presses, 0);

    // Disabling and enabling again while held drops the press.
    press({150, 150});
    button->set_disabled(true);
    // Enabled again before the release, so it is the dropped press that keeps the count at 0, not
    // the disabled state.
    button->set_disabled(false);
    release({150, 150});
    EXPECT_EQ(presses, 0);

    button->set_disabled(true);
    tap({150, 150});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(button->draw_state(), Button::State::Disabled);
}

TEST_F(ButtonTest, ToggleAndKeyboard) {
    button->set_toggle_mode(true);
    std::vector<bool> states;
    button->toggled.connect([&](bool on) { states.push_back(on); });
    tap({150, 150});
    tap({150, 150});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    button->set_button_pressed(true);
    button->set_button_pressed(true);
    // Setting the state it already has emits nothing, so two calls add one entry to the two from
    // the taps.
    EXPECT_EQ(states.size(), 3u);
    EXPECT_EQ(button->draw_state(), Button::State::Pressed);

    InputEvent accept = InputEvent::key_event(13, true);
    accept.action = "ui_accept";
    tree.push_input(accept);
    // Two taps plus the accept action; set_button_pressed emits toggled but does not count as a
    // press.
    EXPECT_EQ(presses, 3);
}

TEST_F(ButtonTest, StyleBoxesPerStateAndFlat) {
    auto normal = std::make_shared<StyleBoxFlat>(Color{0, 0, 1, 1});
    normal->set_content_margin_all(30);
    auto pressed = std::make_shared<StyleBoxFlat>(Color{1, 0, 0, 1});
    button->add_theme_stylebox_override("normal", normal);
    button->add_theme_stylebox_override("pressed", pressed);
    button->set_text("");
    EXPECT_EQ(button->combined_minimum_size(), Vec2(60, 60));
    // Fetches the draw list anew on each call, so it shows the current state. The style box is
    // drawn first, so the first vertex carries its colour.
    auto colour_of_first = [&] { return button->draw_list().vertices().front().color; };
    EXPECT_EQ(colour_of_first(), Color(0, 0, 1, 1));
    press({150, 150});
    EXPECT_EQ(colour_of_first(), Color(1, 0, 0, 1));
    release({150, 150});
    button->set_flat(true);
    // The press left the button focused, so focus is dropped before the draw list is expected to
    // be empty.
    button->release_focus();
    EXPECT_TRUE(button->draw_list().empty());
}

}  // namespace
}  // namespace engine
