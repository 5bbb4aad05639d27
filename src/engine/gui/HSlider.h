#pragma once

#include "engine/gui/Range.h"

namespace engine {

// A horizontal slider: the "slider" box as its track, the "grabber_area"
// box over the part up to the value, a round grabber at the value. A press
// on it jumps there and drags; `drag_ended` tells whether the drag changed
// the value. Not editable: it shows its value and takes no input. Runs from
// the right in a right-to-left layout.
class HSlider : public Range {
public:
    explicit HSlider(std::string name = {});

    bool is_editable() const { return editable_; }
    void set_editable(bool editable);
    bool is_dragging() const { return dragging_; }

    Signal<> drag_started;
    Signal<bool> drag_ended;

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "HSlider"; }

protected:
    void draw(DrawList& list) override;
    void gui_input(const InputEvent& event) override;
    void pointer_capture_lost() override;

private:
    double value_at(double x) const;

    bool editable_ = true;
    bool dragging_ = false;
    double drag_start_value_ = 0;
};

}  // namespace engine
