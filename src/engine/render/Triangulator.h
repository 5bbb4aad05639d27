#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Splits a simple polygon (convex or concave, either winding) into triangles
// by ear clipping. Repeated and collinear points are tolerated; a polygon that
// crosses itself still gives triangles covering it roughly, never a hang.
class Triangulator final {
public:
    // Indices into `points`, three per triangle; empty for fewer than three
    // points or no area.
    static std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& points);
    // Twice the signed area: positive when the points turn clockwise on a
    // y-down screen (counter-clockwise in maths axes).
    static double signed_area2(const std::vector<Vec2>& points);
};

}  // namespace engine
