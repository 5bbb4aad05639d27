/*
 * Shows its first visible Control child through a clipped window, shifted by two whole-pixel
 * offsets. The setters, wheel, drags and ensure_control_visible all go through apply_offsets,
 * which clamps, moves the content and emits the signal. Layout goes through sort, which sizes the
 * content and clamps the offsets without a signal. Pointer events pass through track_pointer,
 * which decides when a press becomes a drag; gui_input then does the moving.
 */
#include "engine/gui/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/os/InputEvent.h"

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_clip_contents(true);
}

Control* ScrollContainer::content() const {
    for (Node* child : children()) {
        if (auto* c = dynamic_cast<Control*>(child); c && c->is_visible()) {
            return c;
        }
    }
    return nullptr;
}

void ScrollContainer::set_horizontal_mode(ScrollMode mode) {
    h_mode_ = mode;
    update_minimum_size();
    queue_sort();
}

void ScrollContainer::set_vertical_mode(ScrollMode mode) {
    v_mode_ = mode;
    update_minimum_size();
    queue_sort();
}

int ScrollContainer::max_h_scroll() const {
    const Control* c = content();
    if (!c || !scrolls_h()) {
        return 0;
    }
    // Rounded up so the last fraction can be reached: content of 300.5 in a view of 200 scrolls to
    // 101.
    return std::max(0, static_cast<int>(std::ceil(c->combined_minimum_size().x - size().x)));
}

int ScrollContainer::max_v_scroll() const {
    const Control* c = content();
    if (!c || !scrolls_v()) {
        return 0;
    }
    return std::max(0, static_cast<int>(std::ceil(c->combined_minimum_size().y - size().y)));
}

void ScrollContainer::set_h_scroll(int offset) {
    apply_offsets(offset, v_scroll_);
}

void ScrollContainer::set_v_scroll(int offset) {
    apply_offsets(h_scroll_, offset);
}

void ScrollContainer::apply_offsets(int h, int v) {
    h = std::clamp(h, 0, max_h_scroll());
    v = std::clamp(v, 0, max_v_scroll());
    // An offset already at its limit neither moves the content nor emits, and gui_input relies on
    // this to see whether the wheel had an effect.
    if (h == h_scroll_ && v == v_scroll_) {
        return;
    }
    h_scroll_ = h;
    v_scroll_ = v;
    if (Control* c = content()) {
        // Only the position changes here; the size stays as sort set it.
        c->fit_rect(
            {{-static_cast<double>(h_scroll_), -static_cast<double>(v_scroll_)}, c->size()});
    }
    queue_redraw();
    scrolled.emit(h_scroll_, v_scroll_);
}

Vec2 ScrollContainer::minimum_size() const {
    const Control* c = content();
    if (!c) {
        return {};
    }
    const Vec2 m = c->combined_minimum_size();
    // A scrolling axis asks for no room, while a fixed one must fit the content's whole minimum.
    return {scrolls_h() ? 0.0 : m.x, scrolls_v() ? 0.0 : m.y};
}

void ScrollContainer::sort() {
    Control* c = content();
    if (!c) {
        return;
    }
    const Vec2 m = c->combined_minimum_size();
    Vec2 s = size();
    if (scrolls_h()) {
        // Content smaller than the view is stretched to fill it.
        s.x = std::max(s.x, m.x);
    }
    if (scrolls_v()) {
        s.y = std::max(s.y, m.y);
    }
    // Content that shrank may leave the offsets past the new end.
    h_scroll_ = std::clamp(h_scroll_, 0, max_h_scroll());
    v_scroll_ = std::clamp(v_scroll_, 0, max_v_scroll());
    c->fit_rect({{-static_cast<double>(h_scroll_), -static_cast<double>(v_scroll_)}, s});
    queue_redraw();
}

void ScrollContainer::ensure_control_visible(Control* child) {
    Control* c = content();
    if (!c || !child || (child != c && !c->is_ancestor_of(child))) {
        return;
    }
    // The child's rectangle in the content's space.
    Vec2 at;
    // Adds up positions below the content and leaves out its own, which holds the scroll offset.
    // For the content itself the sum is zero.
    for (const Control* n = child; n && n != c; n = n->parent_control()) {
        at += n->position();
    }
    const Vec2 end = at + child->size();
    int h = h_scroll_;
    int v = v_scroll_;
    // The far edge is handled first, so the near edge wins when the child is larger than the view:
    // with a view of 100 and a child from 50 to 200, v goes from 0 to 100, then back to 50.
    if (end.y - v > size().y) {
        v = static_cast<int>(std::ceil(end.y - size().y));
    }
    if (at.y < v) {
        v = static_cast<int>(std::floor(at.y));
    }
    if (end.x - h > size().x) {
        h = static_cast<int>(std::ceil(end.x - size().x));
    }
    if (at.x < h) {
        h = static_cast<int>(std::floor(at.x));
    }
    apply_offsets(h, v);
}

void ScrollContainer::draw(DrawList& list) {
    const Color color = theme_color("scroll_color");
    const double width = theme_constant("scroll_width");
    const Control* c = content();
    if (!c || width <= 0) {
        return;
    }
    const Vec2 content_size = c->size();
    auto shows = [](ScrollMode mode, int max) {
        return mode == ScrollMode::AlwaysShow || (mode == ScrollMode::Auto && max > 0);
    };
    if (shows(v_mode_, max_v_scroll()) && content_size.y > 0) {
        // A view of 100 over content of 400 gives a bar 25 long; at offset 150 of 300 it starts at
        // 75 * 150 / 300 = 37.5.
        const double len = size().y * size().y / content_size.y;
        // The lower limit of 1 avoids dividing by zero when a bar is shown with nothing to scroll.
        const double top = (size().y - len) * v_scroll_ / std::max(1, max_v_scroll());
        const double x = is_layout_rtl() ? 0 : size().x - width;
        list.draw_rect({x, top, width, len}, color);
    }
    if (shows(h_mode_, max_h_scroll()) && content_size.x > 0) {
        const double len = size().x * size().x / content_size.x;
        const double left = (size().x - len) * h_scroll_ / std::max(1, max_h_scroll());
        list.draw_rect({left, size().y - width, len, width}, color);
    }
}

// Returns true just once per drag, on the motion that passes the deadzone along a scrolling axis.
bool ScrollContainer::track_pointer(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerPress:
            pressed_ = true;
            dragging_ = false;
            press_at_ = last_at_ = event.position;
            drag_rest_ = {};
            return false;
        case InputEvent::Type::PointerRelease:
            pressed_ = false;
            dragging_ = false;
            return false;
        case InputEvent::Type::PointerMotion:
            if (!pressed_ || dragging_) {
                return false;
            }
            if ((scrolls_v() && std::fabs(event.position.y - press_at_.y) > deadzone_) ||
                (scrolls_h() && std::fabs(event.position.x - press_at_.x) > deadzone_)) {
                dragging_ = true;
                // The content follows the pointer from where it was pressed.
                last_at_ = press_at_;
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool ScrollContainer::child_pointer_event(const InputEvent& event) {
    // Shares the press and drag state with gui_input, so a drag that starts here can be continued
    // there.
    return track_pointer(event);
}

void ScrollContainer::pointer_capture_lost() {
    // Ends the press as a release would, so later motion cannot scroll.
    pressed_ = false;
    dragging_ = false;
}

void ScrollContainer::gui_input(const InputEvent& event) {
    if (event.type == InputEvent::Type::Wheel) {
        const int before_h = h_scroll_;
        const int before_v = v_scroll_;
        const double step = wheel_step_;
        // The vertical axis goes first; a container that scrolls only sideways also takes the
        // vertical wheel.
        if (scrolls_v() && event.wheel.y != 0) {
            apply_offsets(h_scroll_,
                          v_scroll_ - static_cast<int>(std::lround(event.wheel.y * step)));
        } else if (scrolls_h() && (event.wheel.x != 0 || event.wheel.y != 0)) {
            const double d = event.wheel.x != 0 ? -event.wheel.x : event.wheel.y;
            apply_offsets(h_scroll_ - static_cast<int>(std::lround(d * step)), v_scroll_);
        }
        // A wheel turn that moved nothing is left unaccepted.
        if (before_h != h_scroll_ || before_v != v_scroll_) {
            accept_event();
        }
        return;
    }
    if (!event.is_pointer()) {
        return;
    }
    // Read before track_pointer, which may change the flag.
    const bool was_dragging = dragging_;
    const bool started = track_pointer(event);
    if (event.type == InputEvent::Type::PointerMotion && (started || was_dragging)) {
        // Drags move the content with the pointer, in whole pixels.
        const Vec2 delta = event.position - last_at_ + drag_rest_;
        const int dx = scrolls_h() ? static_cast<int>(std::trunc(delta.x)) : 0;
        const int dy = scrolls_v() ? static_cast<int>(std::trunc(delta.y)) : 0;
        // The fraction is carried over: two moves of 0.6 scroll by 0, then by 1, leaving 0.2.
        drag_rest_ = delta - Vec2{static_cast<double>(dx), static_cast<double>(dy)};
        last_at_ = event.position;
        // Subtracted because content that moves down with the pointer means a smaller offset.
        apply_offsets(h_scroll_ - dx, v_scroll_ - dy);
    }
    accept_event();
}

}  // namespace engine
