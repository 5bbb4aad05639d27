#pragma once

#include "engine/core/Rect2.h"
#include "engine/os/ViewScale.h"
#include "engine/render/Node2D.h"

namespace engine {

class SceneTree;
class Viewport;

// Gives the default canvas of its view (the window, or the viewport above
// it) its transform: the camera's screen centre shows in the middle of the
// view. It can glide after its position, keep the view inside limits and
// zoom (2 shows everything twice as large). Of the cameras of one view the
// one made current last draws; without any, the first enabled one does.
class Camera2D : public Node2D {
public:
    static constexpr const char* kGroup = "_cameras";
    static constexpr int kNoLimit = 10000000;

    Camera2D();
    explicit Camera2D(std::string name);

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    void make_current();
    bool is_current() const;
    // The camera that sets the canvas transform for `node`'s view; null when none.
    static Camera2D* current_for(const Node& node);
    // The camera of the view `view` (null: the window's) in `tree`.
    static Camera2D* current_in(const SceneTree& tree, const Viewport* view);

    // Added to the followed position, in world units.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    Vec2 zoom() const { return zoom_; }
    // Non-positive parts are refused.
    void set_zoom(Vec2 zoom);

    // Edges the view never crosses (world units); a view larger than the
    // limits centres between them.
    int limit_left() const { return limit_left_; }
    int limit_top() const { return limit_top_; }
    int limit_right() const { return limit_right_; }
    int limit_bottom() const { return limit_bottom_; }
    void set_limits(int left, int top, int right, int bottom);
    Rect2 limit_rect() const;
    // The limits take part in the glide rather than cutting it off.
    bool is_limit_smoothing_enabled() const { return limit_smoothing_; }
    void set_limit_smoothing_enabled(bool on) { limit_smoothing_ = on; }

    // Each frame the centre covers `speed` x delta of the way to its target.
    bool is_position_smoothing_enabled() const { return smoothing_; }
    void set_position_smoothing_enabled(bool on) { smoothing_ = on; }
    double position_smoothing_speed() const { return smoothing_speed_; }
    void set_position_smoothing_speed(double speed) { smoothing_speed_ = speed > 0 ? speed : 0; }
    // Jumps to the target: the next frame shows it without a glide.
    void reset_smoothing();
    // Moves the glide on by `delta` seconds (the camera's frame step calls this).
    void advance(double delta);

    // Where the camera wants to be: position plus offset, inside the limits
    // when limit smoothing is on.
    Vec2 target_position() const;
    // The world point in the middle of the view now.
    Vec2 screen_center() const;
    // The view size in view units (the window's, or the viewport's).
    Vec2 view_size() const;
    // The renderer keeps this current for cameras of the window's view.
    void set_view_size(Vec2 size) { view_size_ = size; }
    // The part of the world on screen.
    Rect2 visible_rect() const;
    // World to view units.
    Transform2D canvas_transform() const;

protected:
    void process(double delta) override { advance(delta); }
    void enter_tree() override;

private:
    Vec2 clamp_center(Vec2 center) const;

    bool enabled_ = true;
    bool current_ = false;
    Vec2 offset_;
    Vec2 zoom_{1.0, 1.0};
    int limit_left_ = -kNoLimit;
    int limit_top_ = -kNoLimit;
    int limit_right_ = kNoLimit;
    int limit_bottom_ = kNoLimit;
    bool limit_smoothing_ = false;
    bool smoothing_ = false;
    double smoothing_speed_ = 5.0;
    Vec2 smoothed_;
    bool smoothed_valid_ = false;
    Vec2 view_size_ = ViewScale().view_size();
};

}  // namespace engine
