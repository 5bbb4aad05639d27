#pragma once

#include <vector>

#include "engine/gui/Control.h"

namespace engine {

// A control that places its children itself. Sorting is queued and runs at
// the end of the frame (the tree's flush point), once however many changes
// asked for it; `sort_now` runs it at once.
class Container : public Control {
public:
    Container();
    explicit Container(std::string name);

    void queue_sort();
    void sort_now();
    // Places `child` in `rect` by its size flags: without Fill it keeps its
    // minimum there, at the start, centre or end.
    void fit_child_in_rect(Control* child, const Rect2& rect);

    // Emitted after the children were placed.
    Signal<> sort_children;

    std::string theme_type() const override { return "Container"; }

protected:
    friend class Control;

    // Places the children; called by `sort_now`.
    virtual void sort() {}
    void size_changed() override;
    void enter_tree() override;
    // A child's minimum, visibility or presence changed.
    void child_minimum_changed();
    // The visible child controls, in order.
    std::vector<Control*> sortable_children() const;

private:
    bool sort_pending_ = false;
};

}  // namespace engine
