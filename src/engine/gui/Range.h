#pragma once

#include "engine/gui/Control.h"

namespace engine {

// A value between a minimum and a maximum, snapped to `step` (0: no
// snapping) counted from the minimum.
class Range : public Control {
public:
    using Control::Control;

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    double value() const { return value_; }
    void set_min(double min);
    void set_max(double max);
    void set_step(double step);
    // Clamped and snapped; emits `value_changed` when it changes.
    void set_value(double value);
    // Without the signal.
    void set_value_no_signal(double value);
    // 0 at the minimum, 1 at the maximum.
    double ratio() const;
    void set_ratio(double ratio) { set_value(min_ + ratio * (max_ - min_)); }

    Signal<double> value_changed;

protected:
    double snapped(double value) const;

private:
    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
    double value_ = 0;
};

}  // namespace engine
