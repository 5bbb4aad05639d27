/*
 * Insets its children by four margins, which are held as theme constants rather than members.
 * minimum_size() adds the margins to what the children need, and sort() takes them off again, so
 * both must read them through margin().
 */
#include "engine/gui/MarginContainer.h"

#include <algorithm>

namespace engine {

namespace {

const char* margin_name(Side side) {
    switch (side) {
        case Side::Left:
            return "margin_left";
        case Side::Top:
            return "margin_top";
        case Side::Right:
            return "margin_right";
        case Side::Bottom:
            return "margin_bottom";
    }
    return "margin_left";
}

}  // namespace

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

void MarginContainer::set_margin(Side side, int value) {
    add_theme_constant_override(margin_name(side), value);
}

void MarginContainer::set_margin_all(int value) {
    for (Side s : {Side::Left, Side::Top, Side::Right, Side::Bottom}) {
        set_margin(s, value);
    }
}

int MarginContainer::margin(Side side) const {
    return theme_constant(margin_name(side));
}

Vec2 MarginContainer::minimum_size() const {
    Vec2 most;
    // Children share one area, so the largest need counts on each axis: 30x10 and 20x40 give
    // 30x40, and margins of 5 on all sides make it 40x50.
    for (Control* c : sortable_children()) {
        const Vec2 m = c->combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    return most + Vec2{static_cast<double>(margin(Side::Left) + margin(Side::Right)),
                       static_cast<double>(margin(Side::Top) + margin(Side::Bottom))};
}

void MarginContainer::sort() {
    // Negative amounts move the edges inward: width 100 with margins 10 left and 20 right leaves
    // 70, starting at 10.
    const Rect2 inner = Rect2{{}, size()}.grow_sides(-margin(Side::Left), -margin(Side::Top),
                                                     -margin(Side::Right), -margin(Side::Bottom));
    for (Control* c : sortable_children()) {
        fit_child_in_rect(c, inner);
    }
}

}  // namespace engine
