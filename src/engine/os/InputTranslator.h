#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/Vec2.h"
#include "engine/os/InputEvent.h"

namespace engine {

// Turns SDL events into the game's input events. It owns the primary-pointer
// rule: whichever of the first finger and the left mouse button goes down
// first drives the gesture until it is released; the other is ignored
// meanwhile, and mouse events that SDL synthesises from touches are dropped.
class InputTranslator final {
public:
    void set_window_size(Vec2 pixels) { window_ = pixels; }
    Vec2 window_size() const { return window_; }

    std::vector<InputEvent> translate(const SDL_Event& event);
    // Forget a running gesture (e.g. when the window loses the focus).
    void reset() { primary_ = Primary::None; }

private:
    enum class Primary { None, Mouse, Finger };

    std::vector<InputEvent> translate_window(const SDL_WindowEvent& event);
    std::vector<InputEvent> translate_key(const SDL_KeyboardEvent& event);
    Vec2 finger_position(float x, float y) const { return {x * window_.x, y * window_.y}; }

    Vec2 window_{1280.0, 720.0};
    Primary primary_ = Primary::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_position_;
};

}  // namespace engine
