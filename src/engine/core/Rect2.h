/*
 * Rectangle arithmetic on a stored corner and size, with the far corner worked out by `end` when
 * needed. The queries and combining operations expect a size that is not negative. A flipped
 * rectangle is accepted as it is, so pass it through `abs` first.
 */
#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle: top-left position and size (y grows downward).
struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 position_, Vec2 size_) : position(position_), size(size_) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr bool operator==(const Rect2&) const = default;

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5; }
    constexpr double area() const { return size.x * size.y; }
    // Both sides must be positive: a size of (-2, -3) has an `area` of 6 but still counts as
    // having none.
    constexpr bool has_area() const { return size.x > 0.0 && size.y > 0.0; }

    // The left/top edges belong to the rectangle, the right/bottom ones do not,
    // so neighbouring rectangles never both claim a point.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    // Touching edges count as meeting only when `include_borders`.
    constexpr bool intersects(const Rect2& o, bool include_borders = false) const {
        // With x from 0 to 10 and a neighbour starting at x = 10, 10 <= 10 holds here, while the
        // strict test below fails.
        if (include_borders) {
            return position.x <= o.position.x + o.size.x && o.position.x <= position.x + size.x &&
                   position.y <= o.position.y + o.size.y && o.position.y <= position.y + size.y;
        }
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // Shared edges count as inside, so a rectangle encloses itself.
    constexpr bool encloses(const Rect2& o) const {
        return o.position.x >= position.x && o.position.y >= position.y &&
               o.position.x + o.size.x <= position.x + size.x &&
               o.position.y + o.size.y <= position.y + size.y;
    }
    // The overlap; an empty rectangle when they do not meet.
    Rect2 intersection(const Rect2& o) const {
        Vec2 a{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        Vec2 b{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        // Touching edges make b equal a on one axis and give the default rectangle, which keeps no
        // trace of where they met.
        if (b.x <= a.x || b.y <= a.y) {
            return {};
        }
        return {a, b - a};
    }
    // The smallest rectangle around both, gap included. An empty one still counts by its position:
    // (5, 5, 0, 0) with (10, 10, 2, 2) gives (5, 5, 7, 7).
    Rect2 merge(const Rect2& o) const {
        Vec2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        Vec2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
    // Grows just far enough to reach `p`. A point beyond the right or bottom ends up on that edge,
    // which `has_point` leaves out.
    Rect2 expand(Vec2 p) const {
        Vec2 a{std::min(position.x, p.x), std::min(position.y, p.y)};
        Vec2 b{std::max(end().x, p.x), std::max(end().y, p.y)};
        return {a, b - a};
    }
    // The size changes by twice `by`, once per side. Shrinking past half the size turns it
    // negative: (10, 10, 4, 4) grown by -3 is (13, 13, -2, -2).
    constexpr Rect2 grow(double by) const {
        return {position - Vec2{by, by}, size + Vec2{2 * by, 2 * by}};
    }
    constexpr Rect2 grow_sides(double left, double top, double right, double bottom) const {
        return {position - Vec2{left, top}, size + Vec2{left + right, top + bottom}};
    }
    // A rectangle with non-negative size covering the same area.
    constexpr Rect2 abs() const {
        // A negative side moves the corner back by its length: (10, 0, -4, 2) becomes (6, 0, 4,
        // 2).
        return {{size.x < 0 ? position.x + size.x : position.x,
                 size.y < 0 ? position.y + size.y : position.y},
                {size.x < 0 ? -size.x : size.x, size.y < 0 ? -size.y : size.y}};
    }
};

}  // namespace engine
