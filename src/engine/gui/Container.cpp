/*
 * Collects layout requests and runs them as one deferred sort. Resizing, entering the tree and
 * changes in a child lead to queue_sort(), whose callback runs sort_now(); that calls the
 * subclass's sort() and then emits sort_children. Subclasses take their children from
 * sortable_children() and place them through fit_child_in_rect() or fit_rect().
 */
#include "engine/gui/Container.h"

#include <cmath>

#include "engine/core/SceneTree.h"

namespace engine {

Container::Container() {
    // Control tests this flag before it casts to Container, so both constructors must set it.
    is_container_ = true;
}

Container::Container(std::string name) : Control(std::move(name)) {
    is_container_ = true;
}

void Container::queue_sort() {
    // Requests outside the tree are dropped; enter_tree() queues one to make up for them.
    if (!is_inside_tree() || sort_pending_) {
        return;
    }
    sort_pending_ = true;
    get_tree()->call_deferred(this, [this] {
        // A direct sort_now() may have done the work since, and then the callback has nothing left
        // to do.
        if (sort_pending_) {
            sort_now();
        }
    });
}

void Container::sort_now() {
    // Cleared before sorting, so a request raised during sort() queues another pass and is not
    // lost.
    sort_pending_ = false;
    sort();
    sort_children.emit();
}

void Container::fit_child_in_rect(Control* child, const Rect2& rect) {
    const Vec2 min = child->combined_minimum_size();
    Rect2 r = rect;
    auto place = [](double& pos, double& len, double need, int flags) {
        if (flags & SizeFlags::Fill) {
            return;
        }
        // With 100 of room and a need of 40, centre moves the child by 30 and end by 60; with
        // neither flag it stays at the start.
        const double spare = len - need;
        if (flags & SizeFlags::ShrinkCenter) {
            pos += std::floor(spare / 2);
        } else if (flags & SizeFlags::ShrinkEnd) {
            pos += spare;
        }
        len = need;
    };
    int h = child->size_flags_horizontal();
    if (is_layout_rtl() && !(h & SizeFlags::Fill) && !(h & SizeFlags::ShrinkCenter)) {
        // The start of a right-to-left row is its right edge.
        h = (h & SizeFlags::ShrinkEnd) ? (h & ~SizeFlags::ShrinkEnd) : (h | SizeFlags::ShrinkEnd);
    }
    place(r.position.x, r.size.x, min.x, h);
    place(r.position.y, r.size.y, min.y, child->size_flags_vertical());
    child->fit_rect(r);
}

void Container::size_changed() {
    // Replaces the base behaviour of laying children out by their anchors.
    queue_sort();
}

void Container::enter_tree() {
    Control::enter_tree();
    queue_sort();
}

void Container::child_minimum_changed() {
    update_minimum_size();
    queue_sort();
}

std::vector<Control*> Container::sortable_children() const {
    std::vector<Control*> out;
    const int count = child_count();
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A child on its way out is measured and placed no more.
        auto* c = dynamic_cast<Control*>(child(i));
        if (c != nullptr && c->is_visible() && !c->is_exiting_tree()) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace engine
