/*
 * Builds the SDL events that the input tests feed in, one small function for each kind. Each event
 * starts zeroed, so fields not set here have a fixed value.
 */
#pragma once

#include <SDL.h>

namespace engine::test {

// SDL events as the platform would deliver them, for feeding the input side.

inline SDL_Event mouse_button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                              Uint32 which = 0) {
    // Passing SDL_TOUCH_MOUSEID as which marks the event as SDL's mouse copy of a touch; 0 stands
    // for a real mouse.
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

inline SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Takes x and y as fractions of the window from 0 to 1, not as pixels.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event key(SDL_Keycode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// For a size change, a is the new width and b the new height.
inline SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

}  // namespace engine::test
