#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"

namespace glimmaro {

class Fish;

// The fish of one layer sorted into square cells by where they swim, so that
// a fish looks for crowding neighbours in the cells around it instead of
// among every fish of the dive. Shared by the fish of one parent. The cells
// are filled anew at the first look of each fixed step; a fish that then
// moves tells how far, and later looks reach that much further, so that
// every answer holds for where the fish are now. Members keep the order in
// which they joined, which is the order of the group "fish".
class FishCrowd final {
public:
    // About half a small fish's comfort distance, so a look covers little
    // more than the circle it asks for.
    static constexpr double kCellSize = 64.0;

    // The crowd of the fish's parent, shared with the fish already there.
    static std::shared_ptr<FishCrowd> join(Fish& fish);
    void leave(const Fish& fish);
    // A member moved by `distance` in its own fixed step.
    void moved(double distance);

    // Every other member closer than `reach` to `fish` (by squared distance),
    // in the order they joined. `step` tells one fixed step from the next;
    // valid until the next call.
    const std::vector<const Fish*>& near(const Fish& fish, double reach, std::uint64_t step);

    std::size_t size() const { return index_of_.size(); }

private:
    void compact();
    void fill_cells();
    int column_of(double x) const;
    int row_of(double y) const;

    // In joining order; members that left stay blank until the next look,
    // so that a whole layer can go at once without refiling the rest.
    std::vector<const Fish*> members_;
    std::unordered_map<const Fish*, std::uint32_t> index_of_;
    bool has_gaps_ = false;

    // The cells of this step: members by cell, each cell's in joining order.
    engine::Rect2 area_;
    double cell_size_ = kCellSize;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint32_t> cell_start_;
    std::vector<std::uint32_t> by_cell_;
    std::vector<std::uint32_t> member_cell_;
    std::vector<std::uint32_t> cell_fill_;
    std::uint64_t filled_step_ = 0;
    bool filled_ = false;
    // The farthest a member moved since the cells were filled.
    double drift_ = 0.0;

    std::vector<std::uint32_t> found_;
    std::vector<const Fish*> near_;
};

}  // namespace glimmaro
