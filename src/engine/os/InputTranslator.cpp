/*
 * Turns one SDL event into zero, one or two input events, and keeps mouse and touch from driving
 * the same gesture. primary_ records which of them holds the gesture: a press claims it when free,
 * and the matching release or a loss of focus frees it. last_position_ follows that pointer, which
 * gives wheel events a place and finger motion its change. Events must come in the order they
 * happened, since pointer events are judged against the state left by earlier ones.
 */
#include "engine/os/InputTranslator.h"

namespace engine {

namespace {

unsigned modifiers_of(Uint16 mod) {
    unsigned out = 0;
    // The KMOD masks cover the left and right key alike, so either one sets the bit.
    if (mod & KMOD_SHIFT) {
        out |= InputEvent::kShift;
    }
    if (mod & KMOD_CTRL) {
        out |= InputEvent::kCtrl;
    }
    if (mod & KMOD_ALT) {
        out |= InputEvent::kAlt;
    }
    return out;
}

}  // namespace

std::vector<InputEvent> InputTranslator::translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            // SDL can also report a touch as a mouse event; passing it on would deliver the same
            // tap twice, as the finger events already cover it.
            if (b.which == SDL_TOUCH_MOUSEID) {
                return {};
            }
            Vec2 at{static_cast<double>(b.x), static_cast<double>(b.y)};
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Other buttons are reported even during a gesture and leave primary_ alone, so a
            // right click cannot end a left drag.
            if (b.button != SDL_BUTTON_LEFT) {
                InputEvent e = InputEvent::pointer(Type::MouseButton, at);
                e.button = b.button;
                e.pressed = down;
                return {e};
            }
            // A left press during a finger's gesture yields nothing, and neither does its release,
            // because the mouse never became the primary.
            if (down && primary_ == Primary::None) {
                primary_ = Primary::Mouse;
                last_position_ = at;
                return {InputEvent::pointer(Type::PointerPress, at)};
            }
            // After a loss of focus primary_ is None, so a late release is dropped and listeners
            // see a press without one.
            if (!down && primary_ == Primary::Mouse) {
                primary_ = Primary::None;
                last_position_ = at;
                return {InputEvent::pointer(Type::PointerRelease, at)};
            }
            return {};
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID || primary_ == Primary::Finger) {
                return {};
            }
            Vec2 at{static_cast<double>(m.x), static_cast<double>(m.y)};
            InputEvent e = InputEvent::pointer(Type::PointerMotion, at);
            e.relative = {static_cast<double>(m.xrel), static_cast<double>(m.yrel)};
            // Without a held left button this is hovering, sent with pressed false.
            e.pressed = primary_ == Primary::Mouse;
            last_position_ = at;
            return {e};
        }
        case SDL_MOUSEWHEEL: {
            InputEvent e = InputEvent::of(Type::Wheel);
            // The wheel event takes the place of the last pointer event, not one of its own.
            e.position = last_position_;
            // A flipped wheel reports its steps with the opposite sign; turning them back keeps +y
            // away from the user.
            double sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
            e.wheel = Vec2{static_cast<double>(event.wheel.preciseX),
                           static_cast<double>(event.wheel.preciseY)} *
                      sign;
            return {e};
        }
        case SDL_FINGERDOWN: {
            // Further fingers are ignored for their whole touch: if the first one lifts while a
            // second rests, the second does not take over, and a new touch must start the next
            // gesture.
            if (primary_ != Primary::None) {
                return {};
            }
            primary_ = Primary::Finger;
            finger_ = event.tfinger.fingerId;
            last_position_ = finger_position(event.tfinger.x, event.tfinger.y);
            return {InputEvent::pointer(Type::PointerPress, last_position_, true)};
        }
        case SDL_FINGERUP: {
            if (primary_ != Primary::Finger || event.tfinger.fingerId != finger_) {
                return {};
            }
            primary_ = Primary::None;
            last_position_ = finger_position(event.tfinger.x, event.tfinger.y);
            return {InputEvent::pointer(Type::PointerRelease, last_position_, true)};
        }
        case SDL_FINGERMOTION: {
            if (primary_ != Primary::Finger || event.tfinger.fingerId != finger_) {
                return {};
            }
            Vec2 at = finger_position(event.tfinger.x, event.tfinger.y);
            InputEvent e = InputEvent::pointer(Type::PointerMotion, at, true);
            // Worked out in window pixels before last_position_ moves on: from (100, 50) to (103,
            // 50) gives (3, 0).
            e.relative = at - last_position_;
            e.pressed = true;
            last_position_ = at;
            return {e};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translate_key(event.key);
        case SDL_TEXTINPUT: {
            InputEvent e = InputEvent::of(Type::Text);
            e.text = event.text.text;
            return {e};
        }
        case SDL_WINDOWEVENT:
            return translate_window(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
            return {InputEvent::of(Type::Background)};
        case SDL_APP_DIDENTERFOREGROUND:
            return {InputEvent::of(Type::Foreground)};
        case SDL_QUIT:
            return {InputEvent::of(Type::QuitRequest)};
        default:
            return {};
    }
}

std::vector<InputEvent> InputTranslator::translate_key(const SDL_KeyboardEvent& event) {
    InputEvent e =
        InputEvent::key_event(event.keysym.sym, event.type == SDL_KEYDOWN, event.repeat != 0);
    e.modifiers = modifiers_of(event.keysym.mod);
    bool back_key = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    // The key event goes first, then the request. Holding Escape asks once: the repeats and the
    // release give only their key events.
    if (back_key && e.pressed && !e.echo) {
        return {e, InputEvent::of(InputEvent::Type::BackRequest)};
    }
    return {e};
}

std::vector<InputEvent> InputTranslator::translate_window(const SDL_WindowEvent& event) {
    using Type = InputEvent::Type;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return {InputEvent::of(Type::FocusIn)};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may never come; a made-up one could count as a tap,
            // so just let the next press start a new gesture.
            primary_ = Primary::None;
            return {InputEvent::of(Type::FocusOut)};
        // SDL sends this for size changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            window_ = {static_cast<double>(event.data1), static_cast<double>(event.data2)};
            InputEvent e = InputEvent::of(Type::Resize);
            e.size = window_;
            return {e};
        }
        default:
            return {};
    }
}

}  // namespace engine
