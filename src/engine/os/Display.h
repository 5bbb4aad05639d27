#pragma once

#include <optional>
#include <string>

#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/Vec2.h"
#include "engine/os/ViewScale.h"

namespace engine {

// How the renderer fills the window: draw the base-size view into a picture and
// scale it to the window, or draw at window resolution under a canvas transform.
enum class ContentScaleMode { ScaledBase, WindowResolution };

// What the game knows about its screen: window size, refresh rate, safe area,
// virtual keyboard and the content scale mode. The App keeps it current; tests
// set it by hand.
class Display final {
public:
    Vec2 window_size() const { return window_size_; }
    // Emits `size_changed` when the size really changes.
    void set_window_size(Vec2 pixels);
    ViewScale view() const { return ViewScale(window_size_); }

    double refresh_rate() const { return refresh_rate_; }
    void set_refresh_rate(double hz) { refresh_rate_ = hz > 0.0 ? hz : 60.0; }

    // In window pixels; the whole window unless a platform reports cut-outs.
    Rect2 safe_area() const { return safe_area_.value_or(Rect2{{}, window_size_}); }
    void set_safe_area(std::optional<Rect2> area) { safe_area_ = area; }

    // Height in window pixels of an on-screen keyboard (0 on the desktop).
    double virtual_keyboard_height() const { return keyboard_height_; }
    void set_virtual_keyboard_height(double pixels) { keyboard_height_ = pixels; }

    // The graphics adapter, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"; empty
    // when nothing draws.
    const std::string& adapter_name() const { return adapter_name_; }
    void set_adapter_name(std::string name) { adapter_name_ = std::move(name); }

    ContentScaleMode content_scale_mode() const { return scale_mode_; }
    void set_content_scale_mode(ContentScaleMode mode) { scale_mode_ = mode; }

    Signal<Vec2> size_changed;

private:
    Vec2 window_size_{1280.0, 720.0};
    double refresh_rate_ = 60.0;
    std::optional<Rect2> safe_area_;
    double keyboard_height_ = 0.0;
    std::string adapter_name_;
    ContentScaleMode scale_mode_ = ContentScaleMode::WindowResolution;
};

}  // namespace engine
