/*
 * Builds triangle meshes whose edges fade from a colour to the same colour at alpha 0. offsets()
 * works out how far and which way each outline point moves for a fringe of width 1; fill(),
 * stroke() and band() scale that, lay out rings of kept and faded vertices and join them with
 * quad(). Nothing is shared between calls, and input that cannot make a shape gives an empty mesh.
 * The ring layouts matter, because the indices are computed from them.
 */
#include "engine/render/Fringe.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Stroke.h"
#include "engine/render/Triangulator.h"

namespace engine {

namespace {

constexpr double kSame = 1e-9;

// Unit normals (-dy, dx) of the edges from each point to the next; zero
// for an edge without length.
std::vector<Vec2> edge_normals(const std::vector<Vec2>& points, bool closed) {
    const std::size_t n = points.size();
    // An open line has one edge fewer than points. With no points n - 1 would wrap around, so
    // callers must pass at least two; offsets() returns early below that.
    const std::size_t edges = closed ? n : n - 1;
    std::vector<Vec2> normals(edges);
    for (std::size_t i = 0; i < edges; ++i) {
        const Vec2 d = points[(i + 1) % n] - points[i];
        const double length = d.length();
        normals[i] = length > kSame ? Vec2{-d.y / length, d.x / length} : Vec2{};
    }
    return normals;
}

bool has_length(Vec2 v) {
    // The exact comparison works because a unit normal has a nonzero part, while edge_normals()
    // stores a plain zero vector for a collapsed edge.
    return v.x != 0.0 || v.y != 0.0;
}

Color clear_of(const Color& c) {
    // Keeping red, green and blue means only alpha changes across the fringe, so the edge does not
    // darken as it fades.
    return c.with_alpha(0.0f);
}

// The quad between edge j -> k of the rings `a` (inner) and `b` (outer).
void quad(std::vector<std::uint32_t>& out, std::uint32_t aj, std::uint32_t ak, std::uint32_t bk,
          std::uint32_t bj) {
    out.insert(out.end(), {aj, ak, bk, aj, bk, bj});
}

}  // namespace

std::vector<Vec2> Fringe::offsets(const std::vector<Vec2>& points, bool closed, double side) {
    const std::size_t n = points.size();
    std::vector<Vec2> out(n);
    if (n < 2) {
        return out;
    }
    const std::vector<Vec2> normals = edge_normals(points, closed);
    const std::size_t edges = normals.size();
    // The nearest edges with length before and after each point.
    auto before = [&](std::size_t j) -> Vec2 {
        for (std::size_t step = 1; step <= edges; ++step) {
            // An open line has nothing before its first point; a closed one wraps round to its
            // last edge. Collapsed edges are passed over, as their zero normal would shorten the
            // mean and distort the corner.
            if (!closed && j < step) {
                break;
            }
            const Vec2 e = normals[(j + edges - step) % edges];
            if (has_length(e)) {
                return e;
            }
        }
        return {};
    };
    auto after = [&](std::size_t j) -> Vec2 {
        for (std::size_t step = 0; step < edges; ++step) {
            if (!closed && j + step >= edges) {
                break;
            }
            const Vec2 e = normals[(j + step) % edges];
            if (has_length(e)) {
                return e;
            }
        }
        return {};
    };
    for (std::size_t j = 0; j < n; ++j) {
        const Vec2 a = before(j);
        const Vec2 b = after(j);
        // At the ends of an open line only one side has a normal, which is then used alone at
        // length 1.
        Vec2 m = has_length(a) && has_length(b) ? (a + b) * 0.5 : (has_length(a) ? a : b);
        const double d2 = m.length_squared();
        if (d2 < 1e-6) {
            m = b;  // the outline turns back on itself: take the way on
        } else if (1.0 / std::sqrt(d2) > kMiterLimit) {
            m = m / std::sqrt(d2) * kMiterLimit;
        } else {
            m = m / d2;  // as long as the width needs at this corner
        }
        out[j] = m * side;
    }
    return out;
}

Fringe::Mesh Fringe::fill(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                          const std::vector<Vec2>& uvs, const std::vector<std::uint32_t>& inside,
                          double width) {
    Mesh mesh;
    const std::size_t n = points.size();
    if (n < 3 || inside.empty()) {
        return mesh;
    }
    // Outward is against the normal side for a clockwise outline.
    const double side = Triangulator::signed_area2(points) > 0 ? -1.0 : 1.0;
    const std::vector<Vec2> o = offsets(points, true, side);
    const double h = width * 0.5;
    const bool own_uvs = uvs.size() == n;
    mesh.positions.resize(2 * n);
    mesh.colors.resize(2 * n);
    if (own_uvs) {
        mesh.uvs.resize(2 * n);
    }
    for (std::size_t j = 0; j < n; ++j) {
        // One colour per point if the counts match, otherwise the first colour for all, or a
        // default Color when there is none.
        const Color c = colors.size() == n ? colors[j] : (colors.empty() ? Color{} : colors[0]);
        // Inner points come first, then the outer ones at n + j. With a width of 1 they lie half a
        // unit either side of the outline, where alpha is thus half.
        mesh.positions[j] = points[j] - o[j] * h;
        mesh.positions[n + j] = points[j] + o[j] * h;
        mesh.colors[j] = c;
        mesh.colors[n + j] = clear_of(c);
        if (own_uvs) {
            mesh.uvs[j] = mesh.uvs[n + j] = uvs[j];
        }
    }
    // The caller's triangles can be taken as they are, because inner vertex j stands for point j;
    // they shrink with the inner ring.
    mesh.indices = inside;
    for (std::size_t j = 0; j < n; ++j) {
        const auto a = static_cast<std::uint32_t>(j);
        const auto b = static_cast<std::uint32_t>((j + 1) % n);
        quad(mesh.indices, a, b, static_cast<std::uint32_t>(n) + b,
             static_cast<std::uint32_t>(n) + a);
    }
    return mesh;
}

Fringe::Mesh Fringe::stroke(const std::vector<Vec2>& input, const Color& color, double line_width,
                            bool closed, double width) {
    Mesh mesh;
    // A zero or negative line width is drawn as 1.
    const double line = line_width > 0 ? line_width : 1.0;
    if (line > width) {
        // The core is a fringe narrower; its outline fades out by a whole fringe.
        Stroke::Mesh core = Stroke::polyline(input, line - width, closed);
        mesh.positions = std::move(core.positions);
        mesh.indices = std::move(core.indices);
        mesh.colors.assign(mesh.positions.size(), color);
        for (const std::vector<std::uint32_t>& loop : core.outlines) {
            std::vector<Vec2> ring;
            ring.reserve(loop.size());
            for (std::uint32_t i : loop) {
                ring.push_back(mesh.positions[i]);
            }
            // The fade goes to the normal side of each loop, so this relies on Stroke's outlines
            // having that side face away from the core.
            const std::vector<Vec2> o = offsets(ring, true, 1.0);
            // Taken before the loop's faded points are pushed, so that each outline finds its own
            // ring; the inner side reuses the core's vertices.
            const auto first_outer = static_cast<std::uint32_t>(mesh.positions.size());
            for (std::size_t j = 0; j < ring.size(); ++j) {
                mesh.positions.push_back(ring[j] + o[j] * width);
                mesh.colors.push_back(clear_of(color));
            }
            const std::size_t m = loop.size();
            for (std::size_t j = 0; j < m; ++j) {
                const std::size_t k = (j + 1) % m;
                quad(mesh.indices, loop[j], loop[k], first_outer + static_cast<std::uint32_t>(k),
                     first_outer + static_cast<std::uint32_t>(j));
            }
        }
        return mesh;
    }
    // Thinner than the fringe: a ridge of its colour, thinned to its width.
    std::vector<Vec2> pts;
    for (Vec2 p : input) {
        // Repeated points are dropped here, and so is a closing point equal to the first, since
        // the closing segment already leads back to it.
        if (pts.empty() || !pts.back().is_equal_approx(p, kSame)) {
            pts.push_back(p);
        }
    }
    if (closed && pts.size() > 2 && pts.front().is_equal_approx(pts.back(), kSame)) {
        pts.pop_back();
    }
    if (pts.size() < 2) {
        return mesh;
    }
    // Two points cannot enclose anything, so they are drawn as an open line rather than there and
    // back.
    closed = closed && pts.size() > 2;
    const std::vector<Vec2> o = offsets(pts, closed, 1.0);
    // The ridge is a triangle in profile, 2 * width across, so it carries width times its middle
    // alpha. Scaling by line / width makes that match the line: 0.25 wide with a fringe of 1 gets
    // a quarter of the alpha. Here width is at least line, so it is above zero.
    const Color middle = color.with_alpha(color.a * static_cast<float>(line / width));
    const std::size_t n = pts.size();
    for (std::size_t j = 0; j < n; ++j) {
        // Three vertices per point: 3j the middle, 3j + 1 and 3j + 2 the faded sides. The index
        // steps below depend on this order.
        mesh.positions.insert(mesh.positions.end(),
                              {pts[j], pts[j] + o[j] * width, pts[j] - o[j] * width});
        mesh.colors.insert(mesh.colors.end(), {middle, clear_of(color), clear_of(color)});
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t j = 0; j < segments; ++j) {
        const auto a = static_cast<std::uint32_t>(3 * j);
        const auto b = static_cast<std::uint32_t>(3 * ((j + 1) % n));
        quad(mesh.indices, a, b, b + 1, a + 1);
        quad(mesh.indices, a, b, b + 2, a + 2);
    }
    return mesh;
}

Fringe::Mesh Fringe::band(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
                          const Color& color, double width) {
    Mesh mesh;
    const std::size_t n = outer.size();
    if (n < 3 || inner.size() != n) {
        return mesh;
    }
    for (std::size_t j = 0; j < n; ++j) {
        // Both kept rings move half a width into the band, so a gap of 0.8 with a width of 1 would
        // make them cross. Points are compared pairwise, so inner[j] must lie opposite outer[j].
        if (inner[j].distance_to(outer[j]) < width) {
            return mesh;
        }
    }
    // Out of the outer outline, and into the hole of the inner one.
    const std::vector<Vec2> o =
        offsets(outer, true, Triangulator::signed_area2(outer) > 0 ? -1.0 : 1.0);
    const std::vector<Vec2> q =
        offsets(inner, true, Triangulator::signed_area2(inner) > 0 ? 1.0 : -1.0);
    const double h = width * 0.5;
    // Rings: 0 outer kept, 1 outer faded, 2 inner kept, 3 inner faded.
    mesh.positions.resize(4 * n);
    mesh.colors.resize(4 * n);
    for (std::size_t j = 0; j < n; ++j) {
        mesh.positions[j] = outer[j] - o[j] * h;
        mesh.positions[n + j] = outer[j] + o[j] * h;
        mesh.positions[2 * n + j] = inner[j] - q[j] * h;
        mesh.positions[3 * n + j] = inner[j] + q[j] * h;
        mesh.colors[j] = mesh.colors[2 * n + j] = color;
        mesh.colors[n + j] = mesh.colors[3 * n + j] = clear_of(color);
    }
    const auto ring = static_cast<std::uint32_t>(n);
    for (std::uint32_t j = 0; j < ring; ++j) {
        const std::uint32_t k = (j + 1) % ring;
        // The solid part between the two kept rings, followed by the outer fade and the fade into
        // the hole; all three share the kept vertices.
        quad(mesh.indices, 2 * ring + j, 2 * ring + k, k, j);
        quad(mesh.indices, j, k, ring + k, ring + j);
        quad(mesh.indices, 2 * ring + j, 2 * ring + k, 3 * ring + k, 3 * ring + j);
    }
    return mesh;
}

}  // namespace engine
