/*
 * Maps a horizontal position to a value and back: value_at() turns the pointer's x into a value,
 * and draw() places the grabber with the same inset of one radius at each end. A press stores the
 * old value and starts a drag, motion updates the value, and a release or the loss of the capture
 * ends the drag. `dragging_` keeps the start and end signals paired.
 */
#include "engine/gui/HSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/StyleBox.h"
#include "engine/os/InputEvent.h"

namespace engine {

HSlider::HSlider(std::string name) : Range(std::move(name)) {
    set_focus_mode(FocusMode::All);
}

void HSlider::set_editable(bool editable) {
    editable_ = editable;
    if (!editable_) {
        // Ends a running drag here, since gui_input() ignores the release once the slider is not
        // editable.
        pointer_capture_lost();
    }
    queue_redraw();
}

Vec2 HSlider::minimum_size() const {
    const double r = theme_constant("grabber_radius");
    Vec2 m{2 * r, 2 * r};
    if (auto track = theme_stylebox("slider")) {
        m.y = std::max(m.y, track->minimum_size().y);
    }
    return m;
}

double HSlider::value_at(double x) const {
    const double r = theme_constant("grabber_radius");
    // The grabber's centre travels from r to width - r. With width 110, r 5 and a range of 0 to
    // 200, x 30 gives share 0.25 and value 50, or 150 right to left. The lower bound of 1 avoids a
    // division by zero in a narrow slider.
    const double span = std::max(1.0, size().x - 2 * r);
    double share = std::clamp((x - r) / span, 0.0, 1.0);
    if (is_layout_rtl()) {
        share = 1.0 - share;
    }
    return min_value() + share * (max_value() - min_value());
}

void HSlider::gui_input(const InputEvent& event) {
    if (!editable_) {
        return;
    }
    using Type = InputEvent::Type;
    if (event.type == Type::PointerPress) {
        dragging_ = true;
        // Stored before the jump, so a press that moves the value counts as a change even without
        // motion.
        drag_start_value_ = value();
        drag_started.emit();
        set_value(value_at(event.position.x));
        accept_event();
    } else if (event.type == Type::PointerMotion && dragging_) {
        set_value(value_at(event.position.x));
        accept_event();
    } else if (event.type == Type::PointerRelease && dragging_) {
        // Cleared before the signal, so a later loss of capture does not report the same drag
        // twice.
        dragging_ = false;
        drag_ended.emit(value() != drag_start_value_);
        accept_event();
    } else if (event.type == Type::Key && event.pressed && has_focus()) {
        // Without a step, a key moves a twentieth of the range: 0.05 for 0 to 1.
        const double inc = step() > 0 ? step() : (max_value() - min_value()) / 20;
        const double dir = is_layout_rtl() ? -1 : 1;
        if (event.action == "ui_right") {
            set_value(value() + dir * inc);
            accept_event();
        } else if (event.action == "ui_left") {
            set_value(value() - dir * inc);
            accept_event();
        }
    }
}

void HSlider::pointer_capture_lost() {
    if (dragging_) {
        dragging_ = false;
        drag_ended.emit(value() != drag_start_value_);
    }
}

void HSlider::draw(DrawList& list) {
    const double r = theme_constant("grabber_radius");
    const double track_h = std::max(4.0, std::floor(size().y / 4));
    const Rect2 track{0, std::floor((size().y - track_h) / 2), size().x, track_h};
    if (auto box = theme_stylebox("slider")) {
        box->draw(list, track);
    }
    const double span = std::max(0.0, size().x - 2 * r);
    const double share = is_layout_rtl() ? 1.0 - ratio() : ratio();
    const double gx = r + span * share;
    if (auto area = theme_stylebox("grabber_area")) {
        const Rect2 filled = is_layout_rtl() ? Rect2{gx, track.position.y, size().x - gx, track_h}
                                             : Rect2{0, track.position.y, gx, track_h};
        area->draw(list, filled);
    }
    Color grabber = theme_color("grabber_color");
    if (!editable_) {
        grabber.a *= 0.5f;
    }
    list.draw_circle({gx, size().y / 2}, r, grabber);
}

}  // namespace engine
