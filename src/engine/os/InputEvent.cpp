/*
 * Builds input events from a default one, filling in only the fields their type needs, and maps
 * SDL key codes to action names.
 */
#include "engine/os/InputEvent.h"

#include <SDL.h>

#include "engine/os/ViewScale.h"

namespace engine {

InputEvent InputEvent::pointer(Type type, Vec2 position, bool touch) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.touch = touch;
    // True for a press only; a caller making a motion or MouseButton event sets the flag itself
    // afterwards.
    e.pressed = type == Type::PointerPress;
    return e;
}

InputEvent InputEvent::key_event(std::int32_t key, bool pressed, bool echo) {
    InputEvent e;
    e.type = Type::Key;
    e.key = key;
    e.pressed = pressed;
    e.echo = echo;
    // Filled in for releases as well, since is_action_released compares the same name.
    e.action = action_for_key(key);
    return e;
}

InputEvent InputEvent::of(Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

Vec2 InputEvent::view_position(const ViewScale& scale) const {
    return scale.to_view(position);
}

// Several keys may share an action, so holding Return and Space and letting go of one reports
// "ui_accept" released while the other is still down.
std::string InputEvent::action_for_key(std::int32_t key) {
    switch (key) {
        case SDLK_LEFT:
            return "ui_left";
        case SDLK_RIGHT:
            return "ui_right";
        case SDLK_UP:
            return "ui_up";
        case SDLK_DOWN:
            return "ui_down";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return "ui_accept";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "ui_cancel";
        default:
            return "";
    }
}

}  // namespace engine
