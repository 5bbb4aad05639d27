/*
 * Keeps a skyline of runs sorted by x that touch and together span the full width. place() tries a
 * rectangle at the left edges of runs, asks top_of() how high it would rest there, and raise()
 * then rewrites the outline under the chosen spot.
 */
#include "engine/render/SkylinePacker.h"

#include <algorithm>

namespace engine {

// A width below 1 counts as 1, so there is always a run to place on.
SkylinePacker::SkylinePacker(int width) : width_(std::max(1, width)) {
    clear();
}

void SkylinePacker::clear() {
    runs_.assign(1, Run{0, 0, width_});
    used_ = 0;
}

std::optional<SkylinePacker::Spot> SkylinePacker::place(int w, int h, int height) {
    if (w <= 0 || h <= 0 || w > width_) {
        return std::nullopt;
    }
    std::optional<Spot> best;
    // Runs are sorted by x, so once one is too far right the rest are too.
    for (std::size_t i = 0; i < runs_.size() && runs_[i].x + w <= width_; ++i) {
        const int y = top_of(i, w);
        // The strict comparison keeps the leftmost of equal heights. With width 10 and runs of
        // height 5 over 0..4 and 2 over 4..10, a rectangle 5 wide rests at 5 from x = 0 and at 2
        // from x = 4, so x = 4 wins.
        if (y + h <= height && (!best || y < best->y)) {
            best = Spot{runs_[i].x, y};
        }
    }
    if (best) {
        raise(best->x, w, best->y + h);
        used_ = std::max(used_, best->y + h);
    }
    return best;
}

// The highest run under [x, x + w) of the run `first` starting at x.
int SkylinePacker::top_of(std::size_t first, int w) const {
    int top = 0;
    for (std::size_t j = first; j < runs_.size() && w > 0; ++j) {
        top = std::max(top, runs_[j].y);
        w -= runs_[j].width;
    }
    return top;
}

void SkylinePacker::raise(int x, int w, int y) {
    std::vector<Run> next;
    next.reserve(runs_.size() + 2);
    bool placed = false;
    for (const Run& r : runs_) {
        const int end = r.x + r.width;
        if (end <= x || r.x >= x + w) {
            if (!placed && r.x >= x + w) {
                next.push_back({x, y, w});
                placed = true;
            }
            next.push_back(r);
            continue;
        }
        if (r.x < x) {
            next.push_back({r.x, r.y, x - r.x});
        }
        if (!placed) {
            next.push_back({x, y, w});
            placed = true;
        }
        if (end > x + w) {
            next.push_back({x + w, r.y, end - (x + w)});
        }
    }
    // Neighbours of one height are one run.
    runs_.clear();
    for (const Run& r : next) {
        if (!runs_.empty() && runs_.back().y == r.y) {
            runs_.back().width += r.width;
        } else {
            runs_.push_back(r);
        }
    }
}

}  // namespace engine
