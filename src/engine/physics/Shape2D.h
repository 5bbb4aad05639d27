#pragma once

#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Transform2D.h"
#include "engine/core/Vec2.h"

namespace engine {

// A collision shape in its own space, centred on its origin: a circle, an
// axis-aligned rectangle, a convex polygon or a capsule lying along x.
// Every kind is kept as a convex core (a point, a segment or a polygon)
// swollen by a radius, so one distance test serves all pairs.
class Shape2D final {
public:
    enum class Kind { Circle, Rectangle, ConvexPolygon, Capsule };

    static Shape2D circle(double radius);
    // `size` wide and high, centred on the origin.
    static Shape2D rectangle(Vec2 size);
    // A rectangle from `position` with `size` (any corner), in shape space.
    static Shape2D rectangle(const Rect2& rect);
    // The points' convex hull; fewer than three distinct points give a
    // segment or a point.
    static Shape2D convex_polygon(const std::vector<Vec2>& points);
    // `length` end to end along x (at least 2 x radius), centred on the origin.
    static Shape2D capsule(double radius, double length);

    Kind kind() const { return kind_; }
    double radius() const { return radius_; }
    const std::vector<Vec2>& core() const { return core_; }

    // Points on the boundary count as inside.
    bool contains(Vec2 local_point) const;
    // The bounding box once placed by `xform`.
    Rect2 bounds(const Transform2D& xform) const;

    // The shape placed by a transform: its core points moved, its radius
    // scaled by the transform's mean scale (a squashed circle stays a circle).
    struct Placed {
        std::vector<Vec2> core;
        double radius = 0.0;
    };
    Placed placed(const Transform2D& xform) const;

    // Whether the placed shapes share more than a boundary touch
    // (`include_touch` counts touching as overlap).
    static bool overlaps(const Placed& a, const Placed& b, bool include_touch = false);
    static bool contains(const Placed& shape, Vec2 point);

private:
    Shape2D(Kind kind, std::vector<Vec2> core, double radius)
        : kind_(kind), core_(std::move(core)), radius_(radius) {}

    Kind kind_;
    std::vector<Vec2> core_;
    double radius_ = 0.0;
};

}  // namespace engine
