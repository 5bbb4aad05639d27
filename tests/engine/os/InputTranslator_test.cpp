/*
 * Feeds hand-built SDL events through a translator and checks the engine events that come out.
 * Pointer sequences go through a helper that turns each result into a short string, so a whole
 * gesture is compared as one list, including the events that must yield nothing. The translator
 * keeps state between calls, namely the pointer that owns the current gesture, the last mouse
 * position and the window size, so the order of the events within a test is part of what is
 * tested.
 */
#include "engine/os/InputTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlEvents.h"

namespace engine {
namespace {

using Type = InputEvent::Type;
using test::finger;
using test::key;
using test::mouse_button;
using test::mouse_motion;
using test::window;

// Feeds events and keeps the short form "press@x,y" of what comes out.
std::vector<std::string> feed(InputTranslator& input, const std::vector<SDL_Event>& events) {
    std::vector<std::string> out;
    for (const SDL_Event& e : events) {
        // One SDL event may yield no, one or several engine events: a mouse move during a touch
        // adds nothing to the list, while Escape adds two entries.
        for (const InputEvent& ev : input.translate(e)) {
            std::string name;
            switch (ev.type) {
                case Type::PointerPress:
                    name = "press";
                    break;
                case Type::PointerRelease:
                    name = "release";
                    break;
                case Type::PointerMotion:
                    // Motion carries the held state in pressed, which is what separates a drag
                    // from a hover.
                    name = ev.pressed ? "drag" : "hover";
                    break;
                case Type::BackRequest:
                    out.push_back("back");
                    // Leaves the switch and skips the position suffix below, which has no meaning
                    // for events without a pointer.
                    continue;
                case Type::Key:
                    out.push_back(std::string(ev.pressed ? "key " : "up ") + ev.action);
                    continue;
                default:
                    // Types without a short form still leave an entry, so an unexpected extra
                    // event makes the comparison fail instead of vanishing.
                    out.push_back("other");
                    continue;
            }
            // The casts cut off fractions, which keeps float rounding out of the strings: 0.1f of
            // a width of 1000 is slightly above 100 and prints as 100.
            name += std::string(ev.touch ? " touch@" : "@") +
                    std::to_string(static_cast<int>(ev.position.x)) + "," +
                    std::to_string(static_cast<int>(ev.position.y));
            out.push_back(name);
        }
    }
    return out;
}

// The first pointer to go down owns the gesture until it is released. In this window the finger
// would have shown up as 500,250 and 600,250, so a leak would be plain in the list. The last
// motion comes after the release and is a hover again.
TEST(InputTranslator, MouseGestureIgnoresAFingerMeanwhile) {
    InputTranslator input;
    input.set_window_size({1000, 500});
    auto got = feed(input, {mouse_button(true, 10, 20), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
                            finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f), mouse_motion(15, 25),
                            finger(SDL_FINGERUP, 1, 0.6f, 0.5f), mouse_button(false, 15, 25),
                            mouse_motion(16, 26)});
    EXPECT_EQ(got, (std::vector<std::string>{"press@10,20", "drag@15,25", "release@15,25",
                                             "hover@16,26"}));
}

TEST(InputTranslator, FingerGestureIgnoresTheMouseAndSynthesisedEvents) {
    InputTranslator input;
    input.set_window_size({1000, 500});
    // Finger coordinates are fractions of the window: 0.1 and 0.2 of 1000 by 500 give 100,100, and
    // the move to 0.2 gives 200,100. The final copied release arrives when no gesture is running
    // any more, so it has to be dropped for its mouse id and not merely because a finger is down.
    auto got = feed(
        input, {finger(SDL_FINGERDOWN, 7, 0.1f, 0.2f),
                mouse_button(true, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // SDL's copy
                mouse_button(true, 300, 300),           // a real mouse during the touch
                finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),  // second finger
                mouse_motion(310, 310), finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f),
                finger(SDL_FINGERMOTION, 7, 0.2f, 0.2f), mouse_button(false, 310, 310),
                finger(SDL_FINGERUP, 8, 0.8f, 0.8f), finger(SDL_FINGERUP, 7, 0.2f, 0.2f),
                mouse_button(false, 200, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(got, (std::vector<std::string>{"press touch@100,100", "drag touch@200,100",
                                             "release touch@200,100"}));
    // Afterwards the mouse may start its own gesture.
    EXPECT_EQ(feed(input, {mouse_button(true, 5, 5)}), (std::vector<std::string>{"press@5,5"}));
}

TEST(InputTranslator, FocusLossEndsTheGestureWithoutAMadeUpRelease) {
    InputTranslator input;
    // No window size is set here, so the finger at the middle lands on 640,360, half of the
    // default 1280 by 720. That it presses at all shows that the mouse lost its hold on the
    // gesture when the focus went.
    auto got = feed(input, {mouse_button(true, 1, 1), window(SDL_WINDOWEVENT_FOCUS_LOST),
                            mouse_button(false, 1, 1), finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)});
    EXPECT_EQ(got, (std::vector<std::string>{"press@1,1", "other", "press touch@640,360"}));
}

TEST(InputTranslator, OtherMouseButtonsAndTheWheel) {
    InputTranslator input;
    // Only places the pointer; the wheel check at the end expects this position, as the wheel
    // event built there is given none.
    feed(input, {mouse_motion(40, 50)});
    std::vector<InputEvent> right = input.translate(mouse_button(true, 40, 50, SDL_BUTTON_RIGHT));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].type, Type::MouseButton);
    EXPECT_EQ(right[0].button, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(right[0].pressed);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports its direction reversed, so the translator negates the amount and 1.5
    // becomes -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    std::vector<InputEvent> w = input.translate(wheel);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].type, Type::Wheel);
    EXPECT_DOUBLE_EQ(w[0].wheel.y, -1.5);
    EXPECT_EQ(w[0].position, (Vec2{40, 50}));
}

TEST(InputTranslator, EscapeAndThePhoneBackKeyAskToGoBackOnce) {
    InputTranslator input;
    // A held Escape repeats the key event but not the back request, and letting go gives no
    // further one. A key without an action, such as the letter, still comes through as a key event
    // with an empty action name, hence the trailing "key ".
    auto got = feed(input, {key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, true, true),
                            key(SDLK_ESCAPE, false), key(SDLK_AC_BACK, true), key(SDLK_LEFT, true),
                            key(SDLK_RETURN, true), key(SDLK_a, true)});
    EXPECT_EQ(got, (std::vector<std::string>{"key ui_cancel", "back", "key ui_cancel",
                                             "up ui_cancel", "key ui_cancel", "back", "key ui_left",
                                             "key ui_accept", "key "}));
}

TEST(InputTranslator, DirectionalActionsByName) {
    InputEvent up = InputEvent::key_event(SDLK_UP, true);
    EXPECT_TRUE(up.is_action_pressed("ui_up"));
    // The third argument marks a key repeat, which counts as a press only for callers that ask for
    // repeats.
    InputEvent repeat = InputEvent::key_event(SDLK_DOWN, true, true);
    EXPECT_FALSE(repeat.is_action_pressed("ui_down"));
    EXPECT_TRUE(repeat.is_action_pressed("ui_down", true));
    EXPECT_TRUE(InputEvent::key_event(SDLK_RIGHT, false).is_action_released("ui_right"));
}

TEST(InputTranslator, WindowEventsTextAndQuit) {
    InputTranslator input;
    std::vector<InputEvent> resize =
        input.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    ASSERT_EQ(resize.size(), 1u);
    EXPECT_EQ(resize[0].type, Type::Resize);
    EXPECT_EQ(resize[0].size, (Vec2{800, 600}));
    EXPECT_EQ(input.window_size(), (Vec2{800, 600}));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two bytes that form one UTF-8 character; both must arrive unchanged.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xc3\xa4");
    std::vector<InputEvent> t = input.translate(text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "\xc3\xa4");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Using at() makes an empty result throw and fail the test, where indexing would read past the
    // end.
    EXPECT_EQ(input.translate(quit).at(0).type, Type::QuitRequest);
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_EQ(input.translate(bg).at(0).type, Type::Background);
    EXPECT_EQ(input.translate(window(SDL_WINDOWEVENT_FOCUS_GAINED)).at(0).type, Type::FocusIn);
}

}  // namespace
}  // namespace engine
