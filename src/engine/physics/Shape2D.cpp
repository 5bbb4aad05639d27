/*
 * Shapes are reduced to a convex core plus a radius, and the tests work on those two instead of on
 * the kind. Rectangle and polygon factories pass their points through convex_hull, so a polygon
 * core has one fixed winding and no repeated points. For pair tests, placed turns a shape into a
 * Placed, and overlaps compares the distance between two cores with the sum of the radii. The
 * separating-axis test settles only the case of meeting cores without a radius.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kEps = 1e-9;

// Andrew's monotone chain; collinear points are dropped.
std::vector<Vec2> convex_hull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return points;
    }
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a - o).cross(b - o); };
    for (Vec2 p : points) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The way back starts at the last point but one, since the last is already on the hull; lower
    // keeps the pops from eating into the finished first chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The walk back ends on the starting point again, so the last entry is dropped; (0,0), (1,0),
    // (2,0) come out as the two ends.
    hull.resize(k - 1);
    return hull;
}

// Inside means that no two edges see the point on opposite sides, whichever way the polygon winds.
// The cross product grows with edge length, so kEps is not a plain distance here.
bool polygon_has_point(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) {
        return false;
    }
    bool positive = false;
    bool negative = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i];
        Vec2 b = poly[(i + 1) % poly.size()];
        double c = (b - a).cross(p - a);
        positive = positive || c > kEps;
        negative = negative || c < -kEps;
        if (positive && negative) {
            return false;
        }
    }
    return true;
}

double point_segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    double len2 = ab.length_squared();
    double t = len2 > 0.0 ? std::clamp((p - a).dot(ab) / len2, 0.0, 1.0) : 0.0;
    return p.distance_to(a + ab * t);
}

// Strict signs leave out touching and collinear segments; segment_distance still gets 0 for those
// from an end point lying on the other segment.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    double d1 = (b - a).cross(c - a);
    double d2 = (b - a).cross(d - a);
    double d3 = (d - c).cross(a - c);
    double d4 = (d - c).cross(b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double segment_distance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (segments_cross(a, b, c, d)) {
        return 0.0;
    }
    return std::min({point_segment_distance(a, c, d), point_segment_distance(b, c, d),
                     point_segment_distance(c, a, b), point_segment_distance(d, a, b)});
}

// The edges of a core: a point gives one degenerate edge, a segment one edge.
template <class Fn>
void for_each_edge(const std::vector<Vec2>& core, Fn fn) {
    if (core.size() == 1) {
        fn(core[0], core[0]);
        return;
    }
    if (core.size() == 2) {
        fn(core[0], core[1]);
        return;
    }
    for (std::size_t i = 0; i < core.size(); ++i) {
        fn(core[i], core[(i + 1) % core.size()]);
    }
}

double core_distance(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.empty() || b.empty()) {
        return std::numeric_limits<double>::infinity();
    }
    // One vertex each way is enough: if no edges cross, a polygon that meets the other lies wholly
    // within it, and crossing edges give 0 below.
    if (polygon_has_point(a, b[0]) || polygon_has_point(b, a[0])) {
        return 0.0;
    }
    double best = std::numeric_limits<double>::infinity();
    for_each_edge(a, [&](Vec2 p, Vec2 q) {
        for_each_edge(b,
                      [&](Vec2 r, Vec2 s) { best = std::min(best, segment_distance(p, q, r, s)); });
    });
    return best;
}

// Separating-axis test for two polygons: true when their insides share area.
bool polygons_share_area(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) {
        return false;
    }
    auto separated_along_edges_of = [](const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 axis = (p[(i + 1) % p.size()] - p[i]).orthogonal();
            double pmin = std::numeric_limits<double>::infinity(), pmax = -pmin;
            double qmin = pmin, qmax = -pmin;
            for (Vec2 v : p) {
                pmin = std::min(pmin, axis.dot(v));
                pmax = std::max(pmax, axis.dot(v));
            }
            for (Vec2 v : q) {
                qmin = std::min(qmin, axis.dot(v));
                qmax = std::max(qmax, axis.dot(v));
            }
            // The axis is not normalised, so projections grow with the edge length and the slack
            // grows with them. Squares spanning 0 to 1 and 1 to 2 give pmax 1 and qmin 1, which
            // counts as separated.
            double slack = kEps * std::max(1.0, axis.length());
            if (pmax <= qmin + slack || qmax <= pmin + slack) {
                return true;
            }
        }
        return false;
    };
    return !separated_along_edges_of(a, b) && !separated_along_edges_of(b, a);
}

}  // namespace

Shape2D Shape2D::circle(double radius) {
    return Shape2D(Kind::Circle, {Vec2{}}, std::max(0.0, radius));
}

Shape2D Shape2D::rectangle(Vec2 size) {
    Vec2 h = size.abs() * 0.5;
    return rectangle(Rect2(-h, h * 2.0));
}

Shape2D Shape2D::rectangle(const Rect2& rect) {
    Rect2 r = rect.abs();
    Vec2 a = r.position;
    Vec2 b = r.end();
    // The hull turns a rectangle without width into a segment, and one without any size into a
    // point.
    return Shape2D(Kind::Rectangle, convex_hull({a, {b.x, a.y}, b, {a.x, b.y}}), 0.0);
}

Shape2D Shape2D::convex_polygon(const std::vector<Vec2>& points) {
    return Shape2D(Kind::ConvexPolygon, convex_hull(points), 0.0);
}

Shape2D Shape2D::capsule(double radius, double length) {
    radius = std::max(0.0, radius);
    // Radius 2 and length 10 give a core from -3 to 3, reaching 5 with the radius. A length within
    // twice the radius leaves a point core, in effect a circle.
    double half_core = std::max(0.0, length * 0.5 - radius);
    std::vector<Vec2> core = half_core > 0.0 ? std::vector<Vec2>{{-half_core, 0}, {half_core, 0}}
                                             : std::vector<Vec2>{Vec2{}};
    return Shape2D(Kind::Capsule, std::move(core), radius);
}

bool Shape2D::contains(Vec2 local_point) const {
    return contains(Placed{core_, radius_}, local_point);
}

Shape2D::Placed Shape2D::placed(const Transform2D& xform) const {
    Placed out;
    out.core.reserve(core_.size());
    for (Vec2 p : core_) {
        out.core.push_back(xform.xform(p));
    }
    if (out.core.size() >= 3) {
        out.core = convex_hull(out.core);  // keeps the winding after a mirror
    }
    // The determinant is the area scale: scaling by 4 and 1 gives a factor of 2, so radius 3
    // becomes 6.
    out.radius = radius_ * std::sqrt(std::fabs(xform.determinant()));
    return out;
}

Rect2 Shape2D::bounds(const Transform2D& xform) const {
    Placed p = placed(xform);
    if (p.core.empty()) {
        return {};
    }
    Rect2 box(p.core[0], {});
    for (Vec2 v : p.core) {
        box = box.expand(v);
    }
    return box.grow(p.radius);
}

bool Shape2D::contains(const Placed& shape, Vec2 point) {
    // Point queries run by the hundred per photo: no temporary core here.
    if (shape.core.empty()) {
        return false;
    }
    if (polygon_has_point(shape.core, point)) {
        return true;
    }
    const double reach = shape.radius + kEps;
    bool inside = false;
    for_each_edge(shape.core, [&](Vec2 a, Vec2 b) {
        inside = inside || point_segment_distance(point, a, b) <= reach;
    });
    return inside;
}

bool Shape2D::overlaps(const Placed& a, const Placed& b, bool include_touch) {
    double reach = a.radius + b.radius;
    // Circles of radius 2 and 3 with centres 5 apart have d equal to reach, a touch that counts
    // only with include_touch. An empty core is infinitely far away and overlaps nothing.
    double d = core_distance(a.core, b.core);
    if (d > kEps) {
        return include_touch ? d <= reach + kEps : d < reach - kEps;
    }
    // The cores meet here, so a radius on either side already makes more than a touch; without
    // one, only two polygons can share area.
    if (reach > kEps || include_touch) {
        return true;
    }
    return polygons_share_area(a.core, b.core);
}

}  // namespace engine
