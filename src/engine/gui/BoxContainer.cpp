/*
 * Lays visible children out one after another along a main axis and stretches their slots over the
 * full cross axis. minimum_size() adds the children's minimums along the axis and takes the
 * largest across it. sort() measures the children, shares spare length among those that expand,
 * then walks the row handing slots to fit_child_in_rect, which applies the size flags. Both read
 * the separation from the theme, so the minimum and the placement agree.
 */
#include "engine/gui/BoxContainer.h"

#include <algorithm>
#include <cmath>

namespace engine {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {
    set_mouse_filter(MouseFilter::Pass);
}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

int BoxContainer::separation() const {
    return theme_constant("separation");
}

Vec2 BoxContainer::minimum_size() const {
    Vec2 total;
    bool first = true;
    const int sep = separation();
    for (Control* c : sortable_children()) {
        const Vec2 m = c->combined_minimum_size();
        if (vertical_) {
            total.x = std::max(total.x, m.x);
            total.y += m.y + (first ? 0 : sep);
        } else {
            total.y = std::max(total.y, m.y);
            total.x += m.x + (first ? 0 : sep);
        }
        first = false;
    }
    return total;
}

void BoxContainer::sort() {
    const std::vector<Control*> kids = sortable_children();
    if (kids.empty()) {
        return;
    }
    const int sep = separation();
    const double along = vertical_ ? size().y : size().x;
    const double across = vertical_ ? size().x : size().y;

    struct Item {
        Control* control;
        double min;
        double length;
        bool expand;
        bool fixed = false;
    };
    std::vector<Item> items;
    // One gap fewer than there are children; the early return for an empty list keeps the unsigned
    // count from wrapping below zero.
    double used = sep * static_cast<double>(kids.size() - 1);
    double ratio_sum = 0;
    for (Control* c : kids) {
        const Vec2 m = c->combined_minimum_size();
        const double min = vertical_ ? m.y : m.x;
        const int flags = vertical_ ? c->size_flags_vertical() : c->size_flags_horizontal();
        const bool expand = (flags & SizeFlags::Expand) != 0;
        items.push_back({c, min, min, expand});
        used += min;
        if (expand) {
            ratio_sum += c->stretch_ratio();
        }
    }

    // Share the room among expanding children by ratio; one whose minimum is
    // more than its share keeps its minimum and leaves the sharing.
    double room = std::max(0.0, along - used);
    // Expanding children whose ratios add up to zero are treated as not expanding: they keep their
    // minimum and the alignment places the row.
    bool any_expand = ratio_sum > 0;
    if (any_expand) {
        // The pool is the spare room plus the minimums of the expanding children, so ratios divide
        // whole lengths and not just the surplus. With length 100, no gaps, equal ratios and
        // minimums 80 and 10, the pool is 100 and a share 50; the first child keeps 80 and the
        // second gets the remaining 20.
        double pool = room;
        for (const Item& it : items) {
            if (it.expand) {
                pool += it.min;
            }
        }
        bool changed = true;
        // Fixing one child shrinks what is left for those already checked, so the pass repeats
        // until it fixes nobody. A repeat needs a newly fixed child, so the loop ends.
        while (changed && ratio_sum > 0) {
            changed = false;
            for (Item& it : items) {
                if (!it.expand || it.fixed) {
                    continue;
                }
                const double share = pool * it.control->stretch_ratio() / ratio_sum;
                if (share < it.min) {
                    it.fixed = true;
                    it.length = it.min;
                    pool -= it.min;
                    ratio_sum -= it.control->stretch_ratio();
                    changed = true;
                }
            }
        }
        // Whole pixels; the last expanding child takes the rounding rest.
        double given = 0;
        Item* last = nullptr;
        for (Item& it : items) {
            if (it.expand && !it.fixed && ratio_sum > 0) {
                // A pool of 100 for three equal children gives 33 each; the last then takes the
                // missing pixel and gets 34, so the row ends flush.
                it.length = std::floor(pool * it.control->stretch_ratio() / ratio_sum);
                given += it.length;
                last = &it;
            }
        }
        if (last != nullptr) {
            last->length += pool - given;
        }
        room = 0;
    }

    double pos = 0;
    if (!any_expand) {
        if (alignment_ == Alignment::Center) {
            pos = std::floor(room / 2);
        } else if (alignment_ == Alignment::End) {
            pos = room;
        }
    }
    // Only x is mirrored; the order of the walk stays the same. In a width of 100 with separation
    // 4, children of 30 and 20 land at x = 70 and x = 46.
    const bool mirror = !vertical_ && is_layout_rtl();
    for (const Item& it : items) {
        Rect2 r;
        if (vertical_) {
            r = {0, pos, across, it.length};
        } else {
            const double x = mirror ? size().x - pos - it.length : pos;
            r = {x, 0, it.length, across};
        }
        fit_child_in_rect(it.control, r);
        pos += it.length + sep;
    }
}

}  // namespace engine
