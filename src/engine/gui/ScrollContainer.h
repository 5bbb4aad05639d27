#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Shows a part of its one content child (the first child control) and
// scrolls it: by whole-pixel offsets clamped to the content's range, by the
// wheel, and by dragging once the pointer has moved more than the dead zone
// from its press (which takes the pointer from the control pressed, so that
// control fires nothing). On a scrolling axis it reports no minimum of its
// own: it is as small as its parent makes it.
class ScrollContainer : public Container {
public:
    enum class ScrollMode { Disabled, Auto, AlwaysShow, NeverShow };

    explicit ScrollContainer(std::string name = {});

    ScrollMode horizontal_mode() const { return h_mode_; }
    ScrollMode vertical_mode() const { return v_mode_; }
    void set_horizontal_mode(ScrollMode mode);
    void set_vertical_mode(ScrollMode mode);

    int h_scroll() const { return h_scroll_; }
    int v_scroll() const { return v_scroll_; }
    void set_h_scroll(int offset);
    void set_v_scroll(int offset);
    // The largest offsets the content allows.
    int max_h_scroll() const;
    int max_v_scroll() const;

    // Pixels the pointer must move (strictly more) before a press drags.
    double scroll_deadzone() const { return deadzone_; }
    void set_scroll_deadzone(double pixels) { deadzone_ = pixels; }
    // View units per wheel step.
    void set_wheel_step(double step) { wheel_step_ = step; }

    // Scrolls just enough to show `child` (any descendant of the content).
    void ensure_control_visible(Control* child);
    bool is_dragging() const { return dragging_; }

    // Emitted when an offset changed, with the new offsets.
    Signal<int, int> scrolled;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "ScrollContainer"; }

protected:
    void sort() override;
    void draw(DrawList& list) override;
    void gui_input(const InputEvent& event) override;
    bool observes_child_pointer() const override { return true; }
    bool child_pointer_event(const InputEvent& event) override;
    void pointer_capture_lost() override;

private:
    Control* content() const;
    void apply_offsets(int h, int v);
    // Press, motion or release seen from here; true once a drag starts.
    bool track_pointer(const InputEvent& event);
    bool scrolls_h() const { return h_mode_ != ScrollMode::Disabled; }
    bool scrolls_v() const { return v_mode_ != ScrollMode::Disabled; }

    ScrollMode h_mode_ = ScrollMode::Disabled;
    ScrollMode v_mode_ = ScrollMode::Auto;
    int h_scroll_ = 0;
    int v_scroll_ = 0;
    double deadzone_ = 0;
    double wheel_step_ = 80;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 press_at_;
    Vec2 last_at_;
    Vec2 drag_rest_;
};

}  // namespace engine
