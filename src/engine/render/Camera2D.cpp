/*
 * A node's position, offset, zoom and limits become the transform and rectangle that a view is
 * drawn with. advance moves smoothed_ towards target_position, and screen_center, visible_rect and
 * canvas_transform work out the view on demand. Cameras are found through the group joined in the
 * constructor, from which current_in picks one for a viewport.
 */
#include "engine/render/Camera2D.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/render/Viewport.h"

namespace engine {

Camera2D::Camera2D() : Camera2D("Camera2D") {}

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) {
    add_to_group(kGroup);
}

void Camera2D::enter_tree() {
    // The next advance then jumps to the target instead of gliding from where the camera was
    // before.
    smoothed_valid_ = false;
}

void Camera2D::make_current() {
    if (SceneTree* tree = get_tree()) {
        Viewport* mine = Viewport::of(*this);
        for (Node* node : tree->get_nodes_in_group(kGroup)) {
            auto* other = dynamic_cast<Camera2D*>(node);
            if (other != nullptr && Viewport::of(*other) == mine) {
                other->current_ = false;
            }
        }
    }
    current_ = true;
    // current_in skips disabled cameras, so current_ alone would have no effect.
    enabled_ = true;
}

bool Camera2D::is_current() const {
    return current_for(*this) == this;
}

Camera2D* Camera2D::current_for(const Node& node) {
    SceneTree* tree = node.get_tree();
    return tree != nullptr ? current_in(*tree, Viewport::of(node)) : nullptr;
}

// An enabled camera marked current wins; otherwise the first enabled one in group order serves, so
// a view can have a camera without make_current being called.
Camera2D* Camera2D::current_in(const SceneTree& tree, const Viewport* view) {
    Camera2D* first = nullptr;
    for (Node* n : tree.get_nodes_in_group(kGroup)) {
        auto* camera = dynamic_cast<Camera2D*>(n);
        if (camera == nullptr || !camera->enabled_ || Viewport::of(*camera) != view) {
            continue;
        }
        if (camera->current_) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

void Camera2D::set_zoom(Vec2 zoom) {
    // The view calculations divide by zoom, so a zero or negative value is ignored and the old
    // zoom stays.
    if (zoom.x > 0 && zoom.y > 0) {
        zoom_ = zoom;
    }
}

void Camera2D::set_limits(int left, int top, int right, int bottom) {
    limit_left_ = left;
    limit_top_ = top;
    limit_right_ = right;
    limit_bottom_ = bottom;
}

Rect2 Camera2D::limit_rect() const {
    return {static_cast<double>(limit_left_), static_cast<double>(limit_top_),
            static_cast<double>(limit_right_ - limit_left_),
            static_cast<double>(limit_bottom_ - limit_top_)};
}

Vec2 Camera2D::view_size() const {
    if (const Viewport* vp = Viewport::of(*this)) {
        return vp->size();
    }
    return view_size_;
}

Vec2 Camera2D::clamp_center(Vec2 c) const {
    // Limits 0 to 1000, a view 400 wide and zoom 2 let the centre run from 100 to 900. Where the
    // limits are narrower than the view, it is fixed midway between them, which also keeps
    // std::clamp from getting a reversed range.
    Vec2 half = view_size() / zoom_ * 0.5;
    auto axis = [](double v, double lo, double hi, double h) {
        double a = lo + h;
        double b = hi - h;
        return a > b ? (lo + hi) * 0.5 : std::clamp(v, a, b);
    };
    return {axis(c.x, limit_left_, limit_right_, half.x),
            axis(c.y, limit_top_, limit_bottom_, half.y)};
}

Vec2 Camera2D::target_position() const {
    Vec2 target = global_position() + offset_;
    return limit_smoothing_ ? clamp_center(target) : target;
}

void Camera2D::reset_smoothing() {
    smoothed_ = target_position();
    smoothed_valid_ = true;
}

void Camera2D::advance(double delta) {
    Vec2 target = target_position();
    if (!smoothing_ || !smoothed_valid_) {
        smoothed_ = target;
        smoothed_valid_ = true;
        return;
    }
    // A long frame reaches the target rather than overshooting it.
    double share = std::clamp(smoothing_speed_ * delta, 0.0, 1.0);
    smoothed_ = smoothed_ + (target - smoothed_) * share;
}

Vec2 Camera2D::screen_center() const {
    Vec2 center = smoothing_ && smoothed_valid_ ? smoothed_ : target_position();
    // With both flags set the target was already clamped, so the centre glides up to the limits;
    // otherwise they cut in here at once.
    return smoothing_ && limit_smoothing_ ? center : clamp_center(center);
}

Rect2 Camera2D::visible_rect() const {
    Vec2 size = view_size() / zoom_;
    return {screen_center() - size * 0.5, size};
}

Transform2D Camera2D::canvas_transform() const {
    Vec2 c = screen_center();
    Vec2 half_view = view_size() * 0.5;
    // The centre lands in the middle of the view: size 800x600, zoom 2 and centre (100, 50) give
    // origin (200, 200), and 2 * 100 + 200 is 400.
    return {{zoom_.x, 0}, {0, zoom_.y}, half_view - c * zoom_};
}

}  // namespace engine
