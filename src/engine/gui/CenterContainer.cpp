/*
 * Gives each visible child its minimum size and centres it in the container or on the container's
 * top-left corner.
 */
#include "engine/gui/CenterContainer.h"

#include <algorithm>
#include <cmath>

namespace engine {

CenterContainer::CenterContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

void CenterContainer::set_use_top_left(bool on) {
    use_top_left_ = on;
    update_minimum_size();
    queue_sort();
}

Vec2 CenterContainer::minimum_size() const {
    // Children centred on the corner take no account of the container's size, so they ask for
    // none.
    if (use_top_left_) {
        return {};
    }
    Vec2 most;
    for (Control* c : sortable_children()) {
        const Vec2 m = c->combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    return most;
}

void CenterContainer::sort() {
    for (Control* c : sortable_children()) {
        const Vec2 m = c->combined_minimum_size();
        // Flooring keeps whole pixels: a 50 wide child in 101 sits at 25. On the corner, a 50 x 20
        // child sits at (-25, -10).
        const Vec2 at = use_top_left_ ? (m * -0.5).floor() : ((size() - m) * 0.5).floor();
        c->fit_rect({at, m});
    }
}

}  // namespace engine
