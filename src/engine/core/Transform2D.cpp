/*
 * Builds 2D affine transforms from position, rotation and scale, inverts them and reads the parts
 * back.
 */
#include "engine/core/Transform2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform2D::Transform2D(double rotation_, Vec2 position) {
    double c = std::cos(rotation_);
    double s = std::sin(rotation_);
    x = {c, s};
    y = {-s, c};
    origin = position;
}

Transform2D Transform2D::from_parts(Vec2 position, double rotation_, Vec2 scale) {
    // Most nodes are not turned; cos(0) and sin(0) are exact, so skip them.
    if (rotation_ == 0.0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    Transform2D t(rotation_, position);
    // Scaling the finished columns stretches along the local axes, so scale acts before rotation.
    t.x *= scale.x;
    t.y *= scale.y;
    return t;
}

Transform2D Transform2D::rotation(double radians) {
    return Transform2D(radians, Vec2{});
}

Rect2 Transform2D::xform(const Rect2& r) const {
    Vec2 corners[4] = {xform(r.position), xform(r.position + Vec2{r.size.x, 0}),
                       xform(r.position + Vec2{0, r.size.y}), xform(r.end())};
    // Starts as an empty box on a corner, so the point (0, 0) is not drawn in by mistake.
    Rect2 out{corners[0], {}};
    for (const Vec2& c : corners) {
        out = out.expand(c);
    }
    return out;
}

Transform2D Transform2D::inverse() const {
    double det = determinant();
    if (det == 0.0 || !std::isfinite(det)) {
        return {};
    }
    double inv = 1.0 / det;
    Vec2 ix{y.y * inv, -x.y * inv};
    Vec2 iy{-y.x * inv, x.x * inv};
    // Chosen so that the old origin maps back to zero.
    Vec2 io = -(ix * origin.x + iy * origin.y);
    return {ix, iy, io};
}

double Transform2D::get_rotation() const {
    return std::atan2(x.y, x.x);
}

Vec2 Transform2D::get_scale() const {
    // Mirroring is always reported on y: a scale of (-1, 1) reads back as (1, -1) with a half
    // turn.
    double sign = determinant() < 0 ? -1.0 : 1.0;
    return {x.length(), y.length() * sign};
}

}  // namespace engine
