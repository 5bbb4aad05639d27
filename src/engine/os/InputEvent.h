#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

class ViewScale;

// One input or window event, in window pixels. The primary pointer (the first
// finger, or the left mouse button) drives taps and drags; a gesture is made by
// one of them, never both. Other mouse buttons come as `MouseButton`.
class InputEvent final {
public:
    enum class Type {
        PointerPress,
        PointerRelease,
        PointerMotion,  // primary pointer moved (pressed or, for a mouse, hovering)
        MouseButton,    // right, middle and extra buttons
        Wheel,
        Key,
        Text,
        FocusIn,
        FocusOut,
        Background,
        Foreground,
        BackRequest,
        QuitRequest,
        Resize,
    };

    // Modifier bits of `modifiers`.
    static constexpr unsigned kShift = 1;
    static constexpr unsigned kCtrl = 2;
    static constexpr unsigned kAlt = 4;

    Type type = Type::PointerMotion;
    Vec2 position;         // pointer events and wheel: where, in window pixels
    Vec2 relative;         // motion: change since the last event
    Vec2 wheel;            // wheel: steps, +y away from the user
    Vec2 size;             // resize: new window size in pixels
    int button = 0;        // MouseButton: 2 middle, 3 right, 4/5 extra
    bool pressed = false;  // press state for PointerMotion, MouseButton, Key
    bool touch = false;    // pointer events from a finger
    bool echo = false;     // key repeat
    std::int32_t key = 0;  // Key: the SDL key code
    unsigned modifiers = 0;
    std::string
        action;  // Key: "ui_left", "ui_right", "ui_up", "ui_down", "ui_accept", "ui_cancel" or ""
    std::string text;  // Text: UTF-8

    static InputEvent pointer(Type type, Vec2 position, bool touch = false);
    static InputEvent key_event(std::int32_t key, bool pressed, bool echo = false);
    static InputEvent of(Type type);

    bool is_pointer() const {
        return type == Type::PointerPress || type == Type::PointerRelease ||
               type == Type::PointerMotion;
    }
    // A key press (not a repeat unless `allow_echo`) bound to `name`.
    bool is_action_pressed(std::string_view name, bool allow_echo = false) const {
        return type == Type::Key && pressed && (allow_echo || !echo) && action == name;
    }
    bool is_action_released(std::string_view name) const {
        return type == Type::Key && !pressed && action == name;
    }
    // The pointer position in view units.
    Vec2 view_position(const ViewScale& scale) const;

    // The named action of an SDL key code ("" when none).
    static std::string action_for_key(std::int32_t key);
};

}  // namespace engine
