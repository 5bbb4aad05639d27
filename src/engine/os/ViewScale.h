#pragma once

#include "engine/core/Transform2D.h"
#include "engine/core/Vec2.h"

namespace engine {

// Maps window pixels to view units. The view always holds the 1920 x 1080
// base: the side that is short for the base aspect keeps its base length and
// the other grows, so a wider window shows more width and a taller one more
// height. One uniform scale, no bars.
class ViewScale final {
public:
    static constexpr Vec2 kBaseSize{1920.0, 1080.0};

    ViewScale() : ViewScale(Vec2{1280.0, 720.0}) {}
    explicit ViewScale(Vec2 window_pixels);

    Vec2 window_size() const { return window_; }
    // The visible size in view units.
    Vec2 view_size() const { return view_; }
    // Window pixels per view unit.
    double scale() const { return scale_; }
    Vec2 to_view(Vec2 pixels) const { return pixels / scale_; }
    Vec2 to_window(Vec2 view) const { return view * scale_; }
    // View units to window pixels, as a canvas transform.
    Transform2D transform() const { return Transform2D::scaling({scale_, scale_}); }

private:
    Vec2 window_;
    Vec2 view_;
    double scale_ = 1.0;
};

}  // namespace engine
