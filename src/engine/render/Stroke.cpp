/*
 * Builds the triangles and the outline of a thick line. Repeated points are dropped first, then
 * the corners at each point are pushed into the mesh and their indices noted as a Section. The
 * segments' quads and the outline loops are made last, from those sections alone, so both share
 * the same vertices.
 */
#include "engine/render/Stroke.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Section {
    // Left (+normal side) and right vertex where the segment before ends and
    // where the segment after starts; equal for a mitre.
    std::uint32_t in_left, in_right, out_left, out_right;
};

std::uint32_t push(Stroke::Mesh& mesh, Vec2 p) {
    mesh.positions.push_back(p);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

}  // namespace

Stroke::Mesh Stroke::polyline(const std::vector<Vec2>& input, double width, bool closed) {
    Mesh mesh;
    std::vector<Vec2> pts;
    pts.reserve(input.size());
    // A repeated point would give a segment of length 0, and the direction below is divided by
    // that length.
    for (Vec2 p : input) {
        if (pts.empty() || !pts.back().is_equal_approx(p, 1e-9)) {
            pts.push_back(p);
        }
    }
    if (closed && pts.size() > 2 && pts.front().is_equal_approx(pts.back(), 1e-9)) {
        pts.pop_back();
    }
    if (pts.size() < 2) {
        return mesh;
    }
    // Two points closed would run the same segment there and back over itself.
    if (pts.size() == 2) {
        closed = false;
    }
    const double h = (width > 0 ? width : 1.0) * 0.5;
    const size_t n = pts.size();
    const size_t segments = closed ? n : n - 1;
    std::vector<Vec2> dir(segments);
    std::vector<double> len(segments);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 d = pts[(i + 1) % n] - pts[i];
        len[i] = d.length();
        dir[i] = d / len[i];
    }
    auto normal = [](Vec2 d) { return Vec2{-d.y, d.x}; };

    std::vector<Section> sections(n);
    for (size_t j = 0; j < n; ++j) {
        bool end_point = !closed && (j == 0 || j == n - 1);
        if (end_point) {
            Vec2 nm = normal(dir[j == 0 ? 0 : segments - 1]) * h;
            std::uint32_t l = push(mesh, pts[j] + nm);
            std::uint32_t r = push(mesh, pts[j] - nm);
            sections[j] = {l, r, l, r};
            continue;
        }
        // The segments before and after the point; on a closed line point 0 wraps to the last
        // segment.
        size_t a = (j + segments - 1) % segments;
        size_t b = j % segments;
        Vec2 na = normal(dir[a]);
        Vec2 nb = normal(dir[b]);
        Vec2 m = (na + nb).normalized();
        // The cosine of half the turn; a mitre reaches h / cos_half. A right-angle turn gives h /
        // 0.707 = 1.41 h, below the limit of 2 h; a turn of 150 degrees gives h / 0.259 = 3.86 h
        // and is bevelled. Near a full reversal the division would blow up, so a huge length takes
        // its place.
        double cos_half = m.dot(na);
        double miter = cos_half > 1e-6 ? h / cos_half : 1e9;
        if (miter <= kMiterLimit * h) {
            std::uint32_t l = push(mesh, pts[j] + m * miter);
            std::uint32_t r = push(mesh, pts[j] - m * miter);
            sections[j] = {l, r, l, r};
            continue;
        }
        // Bevel: the outer side gets two corners and a filling triangle; the
        // inner corner is shared, kept within the shorter neighbouring segment.
        double turn = dir[a].cross(dir[b]);
        // The square root is the distance from the point to the far corner of the shorter segment:
        // h = 3 and length 4 give 5. Going beyond it would put the inner corner past that
        // segment's end.
        double inner_len =
            std::min(miter, std::sqrt(h * h + std::pow(std::min(len[a], len[b]), 2)));
        Vec2 inner_dir = cos_half > 1e-6 ? m : Vec2{};
        if (turn > 0) {  // turning toward +normal: the left side is inner
            std::uint32_t i = push(mesh, pts[j] + inner_dir * inner_len);
            std::uint32_t oa = push(mesh, pts[j] - na * h);
            std::uint32_t ob = push(mesh, pts[j] - nb * h);
            mesh.indices.insert(mesh.indices.end(), {i, oa, ob});
            // The inner vertex serves both segments, while the outer side ends on oa and starts
            // again on ob.
            sections[j] = {i, oa, i, ob};
        } else {
            std::uint32_t i = push(mesh, pts[j] - inner_dir * inner_len);
            std::uint32_t oa = push(mesh, pts[j] + na * h);
            std::uint32_t ob = push(mesh, pts[j] + nb * h);
            mesh.indices.insert(mesh.indices.end(), {i, oa, ob});
            sections[j] = {oa, i, ob, i};
        }
    }
    // A quad starts on the out pair of one section and ends on the in pair of the next, which
    // leaves a bevel's room to its own triangle.
    for (size_t s = 0; s < segments; ++s) {
        const Section& from = sections[s];
        const Section& to = sections[(s + 1) % n];
        mesh.indices.insert(mesh.indices.end(), {from.out_left, from.out_right, to.in_right,
                                                 from.out_left, to.in_right, to.in_left});
    }
    // Left side forward, right side back: outside is on the normal side throughout.
    auto add = [](std::vector<std::uint32_t>& loop, std::uint32_t i) {
        // A mitre's in and out index are the same vertex; adding it twice would make an edge of no
        // length.
        if (loop.empty() || loop.back() != i) {
            loop.push_back(i);
        }
    };
    std::vector<std::uint32_t> left;
    std::vector<std::uint32_t> right;
    for (const Section& section : sections) {
        add(left, section.in_left);
        add(left, section.out_left);
    }
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        add(right, it->out_right);
        add(right, it->in_right);
    }
    if (closed) {
        mesh.outlines = {std::move(left), std::move(right)};
    } else {
        // Joining the sides end to end closes the loop across both butt ends.
        left.insert(left.end(), right.begin(), right.end());
        mesh.outlines = {std::move(left)};
    }
    for (std::vector<std::uint32_t>& loop : mesh.outlines) {
        if (loop.size() > 1 && loop.front() == loop.back()) {
            loop.pop_back();
        }
    }
    return mesh;
}

}  // namespace engine
