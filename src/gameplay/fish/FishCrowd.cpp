/*
 * Finds the fish near a given fish without comparing every pair. Fish under the same parent share
 * one crowd through join(), and near() files them in a grid of cells on the first query of a step,
 * or again after the membership changes. Members keep moving after that, so moved() records the
 * drift and near() widens its search by it. The crowd holds plain pointers, so a fish must call
 * leave() before it is destroyed.
 */
#include "gameplay/fish/FishCrowd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "gameplay/fish/Fish.h"

namespace glimmaro {
namespace {

// Cells per member at most; a layer whose fish lie far apart gets larger cells.
constexpr std::size_t kCellsPerMember = 16;
constexpr std::size_t kLeastCells = 1024;

bool finite(engine::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

// A fish outside the tree, or the first under its parent, gets a new crowd. The cells are marked
// stale because they do not hold the new member yet.
std::shared_ptr<FishCrowd> FishCrowd::join(Fish& fish) {
    std::shared_ptr<FishCrowd> crowd;
    if (const engine::SceneTree* tree = fish.get_tree()) {
        for (engine::Node* node : tree->members_of("fish")) {
            const auto* other = dynamic_cast<const Fish*>(node);
            if (other != nullptr && other != &fish && other->parent() == fish.parent() &&
                other->crowd()) {
                crowd = other->crowd();
                break;
            }
        }
    }
    if (!crowd) {
        crowd = std::make_shared<FishCrowd>();
    }
    crowd->index_of_[&fish] = static_cast<std::uint32_t>(crowd->members_.size());
    crowd->members_.push_back(&fish);
    crowd->filled_ = false;
    return crowd;
}

void FishCrowd::leave(const Fish& fish) {
    auto it = index_of_.find(&fish);
    if (it == index_of_.end()) {
        return;
    }
    // The slot is emptied, not erased, so the other members' indices stay valid until near()
    // compacts the list.
    members_[it->second] = nullptr;
    index_of_.erase(it);
    has_gaps_ = true;
}

// Keeps a maximum since the last fill, not a sum, so a report has to cover the whole way a fish
// has gone since then.
void FishCrowd::moved(double distance) {
    drift_ = std::max(drift_, distance);
}

// The result is overwritten by the next call on this crowd. The distance test is strict and uses
// current positions, so a reach of 0 or less finds nobody.
const std::vector<const Fish*>& FishCrowd::near(const Fish& fish, double reach,
                                                std::uint64_t step) {
    if (has_gaps_) {
        compact();
    }
    if (!filled_ || step != filled_step_) {
        fill_cells();
        filled_step_ = step;
        filled_ = true;
    }
    const engine::Vec2 p = fish.position();
    const double r = std::max(0.0, reach);
    // Members filed before they moved may have come this much closer.
    const double look = r + drift_;
    found_.clear();
    const int c0 = column_of(p.x - look), c1 = column_of(p.x + look);
    const int r0 = row_of(p.y - look), r1 = row_of(p.y + look);
    for (int row = r0; row <= r1; ++row) {
        // Cells of one row lie next to each other in by_cell_, so one range covers columns c0 to
        // c1.
        const auto first = static_cast<std::size_t>(row * columns_ + c0);
        const auto last = static_cast<std::size_t>(row * columns_ + c1);
        for (std::uint32_t k = cell_start_[first]; k < cell_start_[last + 1]; ++k) {
            const std::uint32_t i = by_cell_[k];
            const Fish* other = members_[i];
            if (other != nullptr && other != &fish &&
                (p - other->position()).length_squared() < r * r) {
                found_.push_back(i);
            }
        }
    }
    // Joining order, so that pushes add up as they would over the whole group.
    std::sort(found_.begin(), found_.end());
    near_.clear();
    for (std::uint32_t i : found_) {
        near_.push_back(members_[i]);
    }
    return near_;
}

void FishCrowd::compact() {
    // Erasing keeps the joining order, but the indices shift, so the map is rebuilt here and the
    // cells on the next fill.
    std::erase(members_, nullptr);
    index_of_.clear();
    for (std::uint32_t i = 0; i < members_.size(); ++i) {
        index_of_[members_[i]] = i;
    }
    has_gaps_ = false;
    filled_ = false;
}

int FishCrowd::column_of(double x) const {
    const double c = std::floor((x - area_.position.x) / cell_size_);
    // Clamped as a double, since converting an out-of-range value to int is undefined. Positions
    // that are not finite go to column 0.
    return std::isfinite(c) ? static_cast<int>(std::clamp(c, 0.0, columns_ - 1.0)) : 0;
}

int FishCrowd::row_of(double y) const {
    const double r = std::floor((y - area_.position.y) / cell_size_);
    return std::isfinite(r) ? static_cast<int>(std::clamp(r, 0.0, rows_ - 1.0)) : 0;
}

// Needs a member list without gaps, which is why near() compacts first.
void FishCrowd::fill_cells() {
    // The box around the members, cut into cells; members outside it later
    // (they moved) are looked for in its edge cells, which the clamping reaches.
    bool any = false;
    for (const Fish* f : members_) {
        const engine::Vec2 at = f->position();
        if (finite(at)) {
            area_ = any ? area_.expand(at) : engine::Rect2(at, {});
            any = true;
        }
    }
    if (!any) {
        area_ = {};
    }
    cell_size_ = kCellSize;
    const std::size_t most = std::max(kLeastCells, kCellsPerMember * members_.size());
    auto cells_across = [this](double length) {
        return static_cast<std::size_t>(std::floor(length / cell_size_)) + 1;
    };
    // Up to 64 members the limit is 1024 cells; 100 members allow 1600. Doubling the cell size
    // keeps the grid within it however far apart the fish are.
    while (cells_across(area_.size.x) * cells_across(area_.size.y) > most) {
        cell_size_ *= 2.0;
    }
    columns_ = static_cast<int>(cells_across(area_.size.x));
    rows_ = static_cast<int>(cells_across(area_.size.y));

    // Counting sort by cell: stable, so each cell lists its members in joining order.
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cell_start_.assign(cells + 1, 0);
    member_cell_.resize(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const engine::Vec2 at = members_[i]->position();
        member_cell_[i] = static_cast<std::uint32_t>(row_of(at.y) * columns_ + column_of(at.x));
        // Counting one place ahead lets the running sum below yield start positions: counts of 2,
        // 0 and 1 become 0, 2, 2, 3.
        ++cell_start_[member_cell_[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        cell_start_[c + 1] += cell_start_[c];
    }
    by_cell_.resize(members_.size());
    // A copy is advanced while filing, because near() needs the starts unchanged.
    cell_fill_.assign(cell_start_.begin(), cell_start_.end() - 1);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        by_cell_[cell_fill_[member_cell_[i]]++] = static_cast<std::uint32_t>(i);
    }
    drift_ = 0.0;
}

}  // namespace glimmaro
