/*
 * Paints a Range's ratio as two style boxes, the fill over the background; either may be missing
 * from the theme.
 */
#include "engine/gui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/StyleBox.h"

namespace engine {

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
    // Range's own step of 1 would move the bar in whole units.
    set_step(0.01);
    set_mouse_filter(MouseFilter::Ignore);
}

Vec2 ProgressBar::minimum_size() const {
    Vec2 m;
    for (const char* name : {"background", "fill"}) {
        if (auto box = theme_stylebox(name)) {
            m = {std::max(m.x, box->minimum_size().x), std::max(m.y, box->minimum_size().y)};
        }
    }
    return m;
}

void ProgressBar::draw(DrawList& list) {
    const Rect2 whole{{}, size()};
    if (auto bg = theme_stylebox("background")) {
        bg->draw(list, whole);
    }
    const double width = std::round(size().x * ratio());
    // Returning here keeps an empty bar free of the widening below.
    if (width <= 0) {
        return;
    }
    if (auto fill = theme_stylebox("fill")) {
        // A rounded fill narrower than its corners would fold; let it grow to them.
        const double least = std::min(size().x, fill->minimum_size().x);
        // At size 200 and ratio 0.01 the width is 2, but a fill with minimum 12 is drawn 12 wide.
        const double w = std::max(width, least);
        const double x = is_layout_rtl() ? size().x - w : 0;
        fill->draw(list, {x, 0, w, size().y});
    }
}

}  // namespace engine
