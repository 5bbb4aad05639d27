#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Outline geometry of a line through points at a width: one strip of
// triangles that never overlap, with mitred joins (bevelled where a mitre
// would reach too far) and butt ends, so translucent lines show no darker joins.
class Stroke final {
public:
    struct Mesh {
        std::vector<Vec2> positions;
        std::vector<std::uint32_t> indices;
        // The outline as closed loops of vertex indices, the outside on the
        // normal side, (-dy, dx), of every edge: one loop for an open line,
        // the two sides for a closed one.
        std::vector<std::vector<std::uint32_t>> outlines;
    };
    // Mitres longer than this many half-widths become bevels.
    static constexpr double kMiterLimit = 2.0;

    // Empty for fewer than two distinct points; a width of 0 or less counts as 1.
    static Mesh polyline(const std::vector<Vec2>& points, double width, bool closed = false);
};

}  // namespace engine
