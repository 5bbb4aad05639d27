/*
 * Gives every visible child a rectangle of one shared ratio and places it by the two alignments.
 * The setters store a value and queue a sort; sort() then derives the rectangle from the
 * container's own size and hands it to fit_rect. Children do not affect one another, so several of
 * them overlap.
 */
#include "engine/gui/AspectRatioContainer.h"

#include <algorithm>

namespace engine {

AspectRatioContainer::AspectRatioContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

void AspectRatioContainer::set_ratio(double ratio) {
    // Zero, negative and NaN all become 1, because sort() divides by the ratio.
    ratio_ = ratio > 0 ? ratio : 1.0;
    queue_sort();
}

void AspectRatioContainer::set_stretch_mode(Stretch mode) {
    stretch_ = mode;
    queue_sort();
}

void AspectRatioContainer::set_alignment(Alignment horizontal, Alignment vertical) {
    h_align_ = horizontal;
    v_align_ = vertical;
    queue_sort();
}

Vec2 AspectRatioContainer::minimum_size() const {
    Vec2 most;
    for (Control* c : sortable_children()) {
        const Vec2 m = c->combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    return most;
}

void AspectRatioContainer::sort() {
    const Vec2 own = size();
    for (Control* c : sortable_children()) {
        Vec2 s;
        switch (stretch_) {
            case Stretch::WidthControlsHeight:
                s = {own.x, own.x / ratio_};
                break;
            case Stretch::HeightControlsWidth:
                s = {own.y * ratio_, own.y};
                break;
            case Stretch::Fit:
            case Stretch::Cover: {
                // At 200 x 100 with ratio 1 the container is the wider one: Fit follows the height
                // and gives 100 x 100, Cover follows the width and gives 200 x 200. The 1e-9 keeps
                // a zero height out of the division.
                const bool wide = own.x / std::max(own.y, 1e-9) > ratio_;
                const bool by_height = (stretch_ == Stretch::Fit) == wide;
                s = by_height ? Vec2{own.y * ratio_, own.y} : Vec2{own.x, own.x / ratio_};
                break;
            }
        }
        const Vec2 m = c->combined_minimum_size();
        // The minimum wins over the ratio, so a child with a large minimum can end up off ratio.
        s = {std::max(s.x, m.x), std::max(s.y, m.y)};
        auto align = [](Alignment a, double room) {
            return a == Alignment::Begin ? 0.0 : a == Alignment::Center ? room / 2 : room;
        };
        // Room is negative for a child larger than the container: 100 - 200 centred gives -50, an
        // equal overhang on both sides.
        c->fit_rect({{align(h_align_, own.x - s.x), align(v_align_, own.y - s.y)}, s});
    }
}

}  // namespace engine
