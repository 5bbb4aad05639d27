/*
 * Provides 2D vector arithmetic, lengths, angles and rounding as small value operations. Apart
 * from the compound assignments, operations return a new vector and leave their operands alone.
 * Angles are in radians and grow from +x towards +y.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D vector of doubles: positions, sizes and directions in view units.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    // Component-wise, as used for scales.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(double k) { return *this = *this * k; }
    constexpr Vec2& operator/=(double k) { return *this = *this / k; }
    // Exact comparison; is_equal_approx allows for rounding error.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when `o` lies on the +y side of this vector: (1, 0) with (0, 1) gives 1. Parallel
    // vectors give 0.
    constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
    constexpr double length_squared() const { return x * x + y * y; }
    double length() const { return std::sqrt(length_squared()); }
    double distance_to(Vec2 o) const { return (o - *this).length(); }
    // Enough for comparing distances, without the square root.
    double distance_squared_to(Vec2 o) const { return (o - *this).length_squared(); }
    // The zero vector stays zero rather than turning into NaNs.
    Vec2 normalized() const {
        double l = length();
        return l > 0.0 ? Vec2{x / l, y / l} : Vec2{};
    }
    double angle() const { return std::atan2(y, x); }
    // Direction from this point towards `o`, not the angle between two vectors.
    double angle_to_point(Vec2 o) const { return (o - *this).angle(); }
    Vec2 rotated(double radians) const {
        double c = std::cos(radians);
        double s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    constexpr Vec2 lerp(Vec2 to, double t) const {
        // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
        return {x + (to.x - x) * t, y + (to.y - y) * t};
    }
    // A quarter turn against the direction of rotated(): (1, 0) becomes (0, -1).
    constexpr Vec2 orthogonal() const { return {y, -x}; }
    Vec2 abs() const { return {std::fabs(x), std::fabs(y)}; }
    Vec2 floor() const { return {std::floor(x), std::floor(y)}; }
    // Halves round away from zero, so -2.5 becomes -3.
    Vec2 round() const { return {std::round(x), std::round(y)}; }
    // Shortens the vector to at most `max_length`.
    Vec2 limit_length(double max_length) const {
        double l = length();
        // (3, 4) has length 5, so a limit of 2.5 gives (1.5, 2). Testing `l` above zero avoids
        // dividing by zero when the limit is negative.
        return l > max_length && l > 0.0 ? *this * (max_length / l) : *this;
    }
    bool is_equal_approx(Vec2 o, double eps = 1e-6) const {
        // Each component is tested separately and a difference of exactly `eps` passes, so this is
        // not a distance check.
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }

    static Vec2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

// Lets the factor stand on the left, as in `2.0 * v`.
constexpr Vec2 operator*(double k, Vec2 v) {
    return v * k;
}

}  // namespace engine
