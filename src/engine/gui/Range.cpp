/*
 * Keeps a value snapped and clamped between two limits; the setters all pass through snapped(),
 * and only set_value emits the signal.
 */
#include "engine/gui/Range.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Range::set_min(double min) {
    min_ = min;
    // A minimum raised past the maximum takes it along, as std::clamp needs ordered limits.
    max_ = std::max(max_, min_);
    set_value_no_signal(value_);
}

void Range::set_max(double max) {
    max_ = std::max(max, min_);
    set_value_no_signal(value_);
}

void Range::set_step(double step) {
    step_ = std::max(0.0, step);
    set_value_no_signal(value_);
}

double Range::snapped(double value) const {
    if (step_ > 0) {
        // With minimum 5 and step 10, 17 becomes 5 + round(1.2) * 10 = 15.
        value = min_ + std::round((value - min_) / step_) * step_;
    }
    return std::clamp(value, min_, max_);
}

void Range::set_value(double value) {
    const double v = snapped(value);
    if (v == value_) {
        return;
    }
    value_ = v;
    queue_redraw();
    value_changed.emit(value_);
}

void Range::set_value_no_signal(double value) {
    value_ = snapped(value);
    queue_redraw();
}

double Range::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

}  // namespace engine
