#pragma once

#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"

namespace engine {

// A 2x3 affine transform: columns x and y are the images of the unit axes,
// `origin` the translation. Composition `a * b` applies b first, then a.
struct Transform2D {
    Vec2 x{1.0, 0.0};
    Vec2 y{0.0, 1.0};
    Vec2 origin{0.0, 0.0};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 origin_) : x(x_), y(y_), origin(origin_) {}
    // Rotation then translation.
    Transform2D(double rotation, Vec2 position);
    // Scale (negative mirrors), then rotation, then translation: the usual node transform.
    static Transform2D from_parts(Vec2 position, double rotation, Vec2 scale);
    static constexpr Transform2D translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static constexpr Transform2D scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    static Transform2D rotation(double radians);

    constexpr bool operator==(const Transform2D&) const = default;
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    constexpr Transform2D& operator*=(const Transform2D& o) { return *this = *this * o; }

    constexpr Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    // Direction only, without the translation.
    constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    // Bounding box of the transformed rectangle.
    Rect2 xform(const Rect2& r) const;

    constexpr double determinant() const { return x.x * y.y - x.y * y.x; }
    // The inverse of any non-degenerate transform (shear and mirroring too);
    // a degenerate one gives the identity rather than infinities.
    Transform2D inverse() const;

    Vec2 get_origin() const { return origin; }
    double get_rotation() const;
    // Lengths of the axes; y is negative when the transform mirrors.
    Vec2 get_scale() const;

    // Applied after this transform (in the parent's space).
    Transform2D translated(Vec2 offset) const { return translation(offset) * *this; }
    Transform2D rotated(double radians) const { return rotation(radians) * *this; }
    Transform2D scaled(Vec2 scale) const { return scaling(scale) * *this; }
    // Applied before this transform (in the local space).
    Transform2D translated_local(Vec2 offset) const { return *this * translation(offset); }
    Transform2D scaled_local(Vec2 scale) const { return *this * scaling(scale); }

    bool is_equal_approx(const Transform2D& o, double eps = 1e-6) const {
        return x.is_equal_approx(o.x, eps) && y.is_equal_approx(o.y, eps) &&
               origin.is_equal_approx(o.origin, eps);
    }
};

}  // namespace engine
