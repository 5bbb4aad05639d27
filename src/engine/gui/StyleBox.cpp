/*
 * Resolves a side's content margin as the stored value when it is zero or more, else the style's
 * default, and derives minimum size and content rectangle from those results.
 */
#include "engine/gui/StyleBox.h"

namespace engine {

double StyleBox::content_margin(Side side) const {
    double m = margins_[static_cast<int>(side)];
    return m >= 0 ? m : default_margin(side);
}

void StyleBox::set_content_margin(Side side, double value) {
    margins_[static_cast<int>(side)] = value;
}

void StyleBox::set_content_margin_all(double value) {
    for (double& m : margins_) {
        m = value;
    }
}

Vec2 StyleBox::minimum_size() const {
    return {margin_left() + margin_right(), margin_top() + margin_bottom()};
}

Rect2 StyleBox::content_rect(const Rect2& rect) const {
    // Negative growth shrinks the box, so the content starts inside its top left corner.
    return rect.grow_sides(-margin_left(), -margin_top(), -margin_right(), -margin_bottom());
}

}  // namespace engine
