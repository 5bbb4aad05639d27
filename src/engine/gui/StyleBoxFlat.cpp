/*
 * Paints a box from back to front as shadow, fill and border, sharing one set of fitted corner
 * radii and one point count between them. Border widths also serve as content margins on sides
 * where none was set.
 */
#include "engine/gui/StyleBoxFlat.h"

#include <algorithm>

namespace engine {

namespace {

// Radii larger than half the box would fold the outline over itself.
CornerRadii fitted(const CornerRadii& r, Vec2 size) {
    // Half the shorter side is the cap: in a 40 by 10 box a radius of 8 becomes 5.
    const double limit = std::max(0.0, std::min(size.x, size.y) * 0.5);
    return {std::min(r.top_left, limit), std::min(r.top_right, limit),
            std::min(r.bottom_right, limit), std::min(r.bottom_left, limit)};
}

}  // namespace

bool StyleBoxFlat::has_border() const {
    return border_width.left > 0 || border_width.top > 0 || border_width.right > 0 ||
           border_width.bottom > 0;
}

void StyleBoxFlat::draw(DrawList& list, const Rect2& rect) const {
    if (rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }
    const CornerRadii radii = fitted(corner_radius, rect.size);
    // A detail of 8 gives 8 points, or 4 without anti-aliasing; the floor of 1 catches a detail of
    // 1, which integer division halves to 0.
    const int points = std::max(1, anti_aliased ? corner_detail : corner_detail / 2);
    if (shadow_size > 0 && shadow_color.a > 0) {
        list.draw_shadow(rect, radii, shadow_color, shadow_size, shadow_offset, points);
    }
    if (draw_center && bg_color.a > 0) {
        list.draw_rounded_rect(rect, radii, bg_color, points);
    }
    if (has_border() && border_color.a > 0) {
        list.draw_rounded_border(rect, radii, border_width, border_color, points);
    }
}

double StyleBoxFlat::default_margin(Side side) const {
    switch (side) {
        case Side::Left:
            return border_width.left;
        case Side::Top:
            return border_width.top;
        case Side::Right:
            return border_width.right;
        case Side::Bottom:
            return border_width.bottom;
    }
    return 0;
}

}  // namespace engine
