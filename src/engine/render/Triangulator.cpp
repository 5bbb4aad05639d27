#include "engine/render/Triangulator.h"

#include <cmath>

namespace engine {

namespace {

double cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(c - a);
}

// Inside or on the border of triangle abc, whose orientation is positive.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

double Triangulator::signed_area2(const std::vector<Vec2>& points) {
    double sum = 0;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        sum += points[i].cross(points[(i + 1) % n]);
    }
    return sum;
}

std::vector<std::uint32_t> Triangulator::triangulate(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> out;
    size_t n = points.size();
    if (n < 3) {
        return out;
    }
    double area = signed_area2(points);
    if (!(std::fabs(area) > 1e-12)) {
        return out;
    }
    // Work on a positively turning ring of indices.
    std::vector<std::uint32_t> ring(n);
    for (size_t i = 0; i < n; ++i) {
        ring[i] = static_cast<std::uint32_t>(area > 0 ? i : n - 1 - i);
    }
    out.reserve((n - 2) * 3);
    size_t misses = 0;
    size_t i = 0;
    while (ring.size() > 3) {
        size_t m = ring.size();
        size_t ip = (i + m - 1) % m;
        size_t in = (i + 1) % m;
        Vec2 a = points[ring[ip]];
        Vec2 b = points[ring[i]];
        Vec2 c = points[ring[in]];
        double turn = cross(a, b, c);
        bool ear = false;
        if (turn > 0) {
            ear = true;
            for (size_t k = 0; k < m && ear; ++k) {
                if (k == ip || k == i || k == in) {
                    continue;
                }
                Vec2 p = points[ring[k]];
                // Points equal to a corner (repeated vertices) do not block the ear.
                if (p == a || p == b || p == c) {
                    continue;
                }
                ear = !in_triangle(p, a, b, c);
            }
        } else if (turn == 0) {
            // A collinear or repeated corner adds no area: drop it.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            i = i % ring.size();
            misses = 0;
            continue;
        }
        if (ear) {
            out.insert(out.end(), {ring[ip], ring[i], ring[in]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            i = (i + ring.size() - 1) % ring.size();
            misses = 0;
            continue;
        }
        i = (i + 1) % m;
        if (++misses > m) {
            // No ear left (a self-crossing outline): fan out the rest.
            for (size_t k = 1; k + 1 < ring.size(); ++k) {
                out.insert(out.end(), {ring[0], ring[k], ring[k + 1]});
            }
            return out;
        }
    }
    if (cross(points[ring[0]], points[ring[1]], points[ring[2]]) != 0) {
        out.insert(out.end(), {ring[0], ring[1], ring[2]});
    }
    return out;
}

}  // namespace engine
