/*
 * Breaks the children into lines by their minimum widths, then places the lines from the top down.
 * Only a sort finds the height: it stores it in `laid_height_`, and `minimum_size` hands that
 * value back without breaking lines itself. Until the first sort that height is 0.
 */
#include "engine/gui/FlowContainer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FlowContainer::FlowContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

void FlowContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

std::vector<FlowContainer::Line> FlowContainer::break_lines(const std::vector<Control*>& kids,
                                                            double width) const {
    const double hsep = theme_constant("h_separation");
    std::vector<Line> lines;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Vec2 m = kids[i]->combined_minimum_size();
        // A line's first child is not tested against the width, so one wider than the container
        // still gets a line. With width 100, gap 4 and minimums 40, 40 and 30, the second child
        // brings the line to 84; the third would make 118 and starts a new one.
        if (lines.empty() || (lines.back().count > 0 && lines.back().width + hsep + m.x > width)) {
            lines.push_back({i, 0, 0, 0});
        }
        Line& line = lines.back();
        line.width += (line.count > 0 ? hsep : 0) + m.x;
        line.height = std::max(line.height, m.y);
        ++line.count;
    }
    return lines;
}

Vec2 FlowContainer::minimum_size() const {
    double widest = 0;
    for (Control* c : sortable_children()) {
        widest = std::max(widest, c->combined_minimum_size().x);
    }
    return {widest, laid_height_};
}

void FlowContainer::sort() {
    const std::vector<Control*> kids = sortable_children();
    const std::vector<Line> lines = break_lines(kids, size().x);
    const double hsep = theme_constant("h_separation");
    const double vsep = theme_constant("v_separation");
    const bool mirror = is_layout_rtl();
    double y = 0;
    for (const Line& line : lines) {
        double room = size().x - line.width;
        int expanding = 0;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            expanding += (kids[i]->size_flags_horizontal() & SizeFlags::Expand) ? 1 : 0;
        }
        double x = 0;
        if (expanding == 0 && room > 0) {
            if (alignment_ == Alignment::Center) {
                x = std::floor(room / 2);
            } else if (alignment_ == Alignment::End) {
                x = room;
            }
        }
        // Rounded down: 10 spare among 3 expanding children gives 3 each, and 1 stays free at the
        // line's end.
        const double extra = expanding > 0 && room > 0 ? std::floor(room / expanding) : 0;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            double w = kids[i]->combined_minimum_size().x;
            if (kids[i]->size_flags_horizontal() & SizeFlags::Expand) {
                w += extra;
            }
            const double left = mirror ? size().x - x - w : x;
            fit_child_in_rect(kids[i], {left, y, w, line.height});
            x += w + hsep;
        }
        y += line.height + vsep;
    }
    line_count_ = static_cast<int>(lines.size());
    // Each line added a gap below itself, so the last one is taken off again.
    const double height = lines.empty() ? 0 : y - vsep;
    // Without this test every sort would announce a new minimum, even at an unchanged height.
    if (height != laid_height_) {
        // The height needed follows the width: tell the parent.
        laid_height_ = height;
        update_minimum_size();
    }
}

}  // namespace engine
