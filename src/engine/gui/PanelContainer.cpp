/*
 * Measures, places and paints around the theme's "panel" box, looked up anew in each step; without
 * one, children get the whole rectangle.
 */
#include "engine/gui/PanelContainer.h"

#include <algorithm>

#include "engine/gui/StyleBox.h"

namespace engine {

Vec2 PanelContainer::minimum_size() const {
    Vec2 most;
    for (Control* c : sortable_children()) {
        const Vec2 m = c->combined_minimum_size();
        // Children share one rectangle, so the largest sides count: 40x10 and 20x30 need 40x30.
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    if (auto box = theme_stylebox("panel")) {
        most += box->minimum_size();
    }
    return most;
}

void PanelContainer::sort() {
    Rect2 inner{{}, size()};
    if (auto box = theme_stylebox("panel")) {
        inner = box->content_rect(inner);
    }
    for (Control* c : sortable_children()) {
        fit_child_in_rect(c, inner);
    }
}

void PanelContainer::draw(DrawList& list) {
    if (auto box = theme_stylebox("panel")) {
        box->draw(list, {{}, size()});
    }
}

}  // namespace engine
