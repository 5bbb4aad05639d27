#pragma once

// The dotted route between the points of a map, each segment sagging
// downward; segments to an open place are drawn gold, the others faint.
// Draws once per change of its route.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

class MapPath final : public engine::Node2D {
public:
    static constexpr engine::Color DONE{1.0f, 0.82f, 0.24f, 0.92f};
    static constexpr engine::Color OPEN{1.0f, 0.95f, 0.85f, 0.45f};
    static constexpr engine::Color SCHATTEN{0.35f, 0.22f, 0.05f, 0.3f};
    static constexpr double PUNKT_ABSTAND = 26;
    static constexpr double DURCHHANG = 34;

    MapPath();

    // Entry i belongs to the segment from point i to point i + 1; a missing
    // entry counts as not unlocked.
    void setze(std::vector<engine::Vec2> points, std::vector<bool> unlocked_segments);
    const std::vector<engine::Vec2>& points() const { return points_; }
    bool segment_offen(std::size_t i) const;

    // The dot centres of one segment, its end points left out.
    static std::vector<engine::Vec2> punkte(engine::Vec2 from, engine::Vec2 to);

protected:
    void draw(engine::DrawList& list) override;

private:
    std::vector<engine::Vec2> points_;
    std::vector<bool> unlocked_;
};

}  // namespace glimmaro
