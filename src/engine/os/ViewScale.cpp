#include "engine/os/ViewScale.h"

namespace engine {

ViewScale::ViewScale(Vec2 window_pixels) : window_(window_pixels) {
    // A degenerate (minimised) window keeps the base view instead of dividing by 0.
    if (!(window_.x > 0.0) || !(window_.y > 0.0)) {
        view_ = kBaseSize;
        scale_ = 1.0;
        return;
    }
    double aspect = window_.x / window_.y;
    double base_aspect = kBaseSize.x / kBaseSize.y;
    if (aspect >= base_aspect) {
        view_ = {kBaseSize.y * aspect, kBaseSize.y};
    } else {
        view_ = {kBaseSize.x, kBaseSize.x / aspect};
    }
    scale_ = window_.y / view_.y;
}

}  // namespace engine
