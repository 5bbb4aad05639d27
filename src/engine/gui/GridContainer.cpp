/*
 * Places children in a grid, filled row by row. measure() reduces the children to line sizes and
 * expand flags; minimum_size() adds those up with the gaps, and sort() measures again, hands out
 * the room beyond the minimum and fits each child into its cell. No measurement is kept between
 * calls, so a change has to ask for a new minimum and a new sort, as set_columns() does.
 */
#include "engine/gui/GridContainer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

GridContainer::GridContainer(int columns, std::string name)
    : Container(std::move(name)), columns_(std::max(1, columns)) {
    set_mouse_filter(MouseFilter::Pass);
}

void GridContainer::set_columns(int columns) {
    // At least one column: measure() divides by the column count once there is a child.
    columns_ = std::max(1, columns);
    update_minimum_size();
    queue_sort();
}

GridContainer::Lines GridContainer::measure(const std::vector<Control*>& kids) const {
    Lines lines;
    // No more columns than children, so 2 children in a grid of 4 leave no gaps for empty columns.
    // Rows round up: 5 children in 3 columns give (5 + 2) / 3 = 2.
    const int cols = std::min<int>(columns_, static_cast<int>(kids.size()));
    const int rows = cols == 0 ? 0 : (static_cast<int>(kids.size()) + cols - 1) / cols;
    lines.widths.assign(cols, 0);
    lines.heights.assign(rows, 0);
    lines.expand_col.assign(cols, false);
    lines.expand_row.assign(rows, false);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const int col = static_cast<int>(i) % cols;
        const int row = static_cast<int>(i) / cols;
        const Vec2 m = kids[i]->combined_minimum_size();
        lines.widths[col] = std::max(lines.widths[col], m.x);
        lines.heights[row] = std::max(lines.heights[row], m.y);
        if (kids[i]->size_flags_horizontal() & SizeFlags::Expand) {
            lines.expand_col[col] = true;
        }
        if (kids[i]->size_flags_vertical() & SizeFlags::Expand) {
            lines.expand_row[row] = true;
        }
    }
    return lines;
}

Vec2 GridContainer::minimum_size() const {
    const Lines lines = measure(sortable_children());
    // Ends here without lines, as the unsigned size() - 1 below would wrap round.
    if (lines.widths.empty()) {
        return {};
    }
    const double hsep = theme_constant("h_separation");
    const double vsep = theme_constant("v_separation");
    const double w = std::accumulate(lines.widths.begin(), lines.widths.end(), 0.0) +
                     hsep * static_cast<double>(lines.widths.size() - 1);
    const double h = std::accumulate(lines.heights.begin(), lines.heights.end(), 0.0) +
                     vsep * static_cast<double>(lines.heights.size() - 1);
    return {w, h};
}

namespace {

// Adds the spare room to the lines that expand, equally, in whole pixels.
void spread(std::vector<double>& lengths, const std::vector<bool>& expand, double room) {
    const auto count = std::count(expand.begin(), expand.end(), true);
    if (count == 0 || room <= 0) {
        return;
    }
    // Room 11.5 over three expanding lines gives each 3 and leaves 2.5, handed out from the front:
    // 4, 4 and 3.5.
    const double each = std::floor(room / static_cast<double>(count));
    double rest = room - each * static_cast<double>(count);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (expand[i]) {
            lengths[i] += each + (rest > 0 ? std::min(1.0, rest) : 0.0);
            rest -= 1;
        }
    }
}

}  // namespace

void GridContainer::sort() {
    const std::vector<Control*> kids = sortable_children();
    Lines lines = measure(kids);
    if (lines.widths.empty()) {
        return;
    }
    // The minimum includes the gaps, so the difference is room for the lines alone. When it is
    // negative, spread() leaves them at their minimum.
    const Vec2 min = minimum_size();
    spread(lines.widths, lines.expand_col, size().x - min.x);
    spread(lines.heights, lines.expand_row, size().y - min.y);
    const double hsep = theme_constant("h_separation");
    const double vsep = theme_constant("v_separation");
    const int cols = static_cast<int>(lines.widths.size());
    const bool mirror = is_layout_rtl();
    double y = 0;
    for (std::size_t row = 0; row < lines.heights.size(); ++row) {
        double x = 0;
        for (int col = 0; col < cols; ++col) {
            const std::size_t i = row * static_cast<std::size_t>(cols) + col;
            if (i >= kids.size()) {
                break;
            }
            const double w = lines.widths[col];
            // Mirrored in a width of 300, a first column 80 wide starts at 300 - 0 - 80 = 220.
            const double left = mirror ? size().x - x - w : x;
            fit_child_in_rect(kids[i], {left, y, w, lines.heights[row]});
            x += w + hsep;
        }
        y += lines.heights[row] + vsep;
    }
}

}  // namespace engine
