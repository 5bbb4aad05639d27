#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

// Smooth edges by geometry instead of multisampling: a fringe about one
// pixel wide around a shape, its colour fading to clear (as Dear ImGui's
// draw list does). Along an outline each corner gets the mean of its two
// edges' normals, lengthened to keep the fringe's width at the corner and
// clamped so that sharp corners do not spike. A fill keeps its colour up to
// half the width inside the outline and fades to clear half the width
// outside; a stroke fades on both sides. Widths are in the caller's units.
class Fringe final {
public:
    // The most a corner's offset may exceed the fringe's half width.
    static constexpr double kMiterLimit = 2.0;

    struct Mesh {
        std::vector<Vec2> positions;
        std::vector<Vec2> uvs;
        std::vector<Color> colors;
        std::vector<std::uint32_t> indices;
    };

    // A filled simple polygon (either winding, concave too): `inside` are its
    // triangles over `points`; `colors` one for all or one per point, `uvs`
    // none or one per point (the fringe keeps its edge's picture coordinate).
    static Mesh fill(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                     const std::vector<Vec2>& uvs, const std::vector<std::uint32_t>& inside,
                     double width);
    // A line `line_width` wide through the points; thinner than the fringe,
    // it fades from its middle with its colour thinned to match its width.
    static Mesh stroke(const std::vector<Vec2>& points, const Color& color, double line_width,
                       bool closed, double width);
    // The band between two closed outlines of one point count (a rounded
    // border, a whole ring), fading into the hole and out of the outer edge.
    // Empty when the band is too thin for its fringes; draw it hard then.
    static Mesh band(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
                     const Color& color, double width);

    // Per point of a closed outline (or an open line), the offset of its
    // fringe toward the normal side, (-dy, dx) of each edge, times `side`.
    static std::vector<Vec2> offsets(const std::vector<Vec2>& points, bool closed, double side);
};

}  // namespace engine
