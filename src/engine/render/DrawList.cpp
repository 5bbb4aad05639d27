/*
 * Turns drawing calls into triangles held in one vertex array, one index array and a list of
 * commands that each name a picture. Shape methods first compute an outline, then go through fill,
 * stroke or band, which add a fading fringe when one is set; plain filled rectangles, pictures and
 * text skip that step. All paths end in append, which applies the current draw transform, stores
 * the geometry and updates the bounds and the command's figures. Recording order is drawing order,
 * so a command is extended just while the picture stays the same. The transform and fringe in
 * force at the time of a call are baked into its vertices.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/render/Fringe.h"
#include "engine/render/Stroke.h"
#include "engine/render/Triangulator.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
// Bounds the pieces of one dashed line, and with them the vertices a single call can add.
constexpr double kMaxDashes = 4096;

// Both ends are included: from 0 to pi with a count of 3 gives angles 0, pi/2 and pi. A caller
// closing a full turn must therefore stop one step short, or its first and last points coincide. A
// count of 1 yields the start alone, which avoids dividing by zero.
std::vector<Vec2> arc_points(Vec2 center, Vec2 radii, double start, double end, int count) {
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        double t = count > 1 ? start + (end - start) * i / (count - 1) : start;
        pts.push_back(center + Vec2{std::cos(t) * radii.x, std::sin(t) * radii.y});
    }
    return pts;
}

// Divides by the count, not by one less, so the last point stops a step before the first and the
// outline has no doubled point.
std::vector<Vec2> ellipse_points(Vec2 center, Vec2 radii, int count) {
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        double t = kTau * i / count;
        pts.push_back(center + Vec2{std::cos(t) * radii.x, std::sin(t) * radii.y});
    }
    return pts;
}

// A convex outline as a fan around its first point.
std::vector<std::uint32_t> fan(size_t n) {
    std::vector<std::uint32_t> idx;
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty outline.
    // Five points give three triangles; fewer than three give none, and append then drops the
    // shape.
    for (size_t i = 1; i + 1 < n; ++i) {
        idx.insert(idx.end(),
                   {0u, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
    }
    return idx;
}

// One factor shrinks all four radii, so the corners keep their proportions. With radii of 30 in a
// 100 x 40 box, the 40 side must hold 60, the factor becomes 2/3 and each radius ends at 20.
// Negative radii count as 0.
CornerRadii fitted(const Rect2& rect, const CornerRadii& r) {
    // Radii never exceed the box: adjacent corners share each side.
    CornerRadii c{std::max(0.0, r.top_left), std::max(0.0, r.top_right),
                  std::max(0.0, r.bottom_right), std::max(0.0, r.bottom_left)};
    double w = std::max(0.0, rect.size.x);
    double h = std::max(0.0, rect.size.y);
    double k = 1.0;
    auto limit = [&k](double side, double a, double b) {
        // The second test keeps two square corners on a side from reaching the division by zero.
        if (a + b > side && a + b > 0) {
            k = std::min(k, side / (a + b));
        }
    };
    limit(w, c.top_left, c.top_right);
    limit(w, c.bottom_left, c.bottom_right);
    limit(h, c.top_left, c.bottom_left);
    limit(h, c.top_right, c.bottom_right);
    return {c.top_left * k, c.top_right * k, c.bottom_right * k, c.bottom_left * k};
}

// Atomic, so lists created or cleared on different threads still get different numbers. The first
// value handed out is 1.
std::uint64_t next_stamp() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

DrawList::DrawList() : stamp_(next_stamp()) {}

// Taking a new stamp here tells a holder of the old one that the content has changed. Adding
// primitives does not touch the stamp, so a new recording has to start with this call. The draw
// transform goes back to identity as well.
void DrawList::clear() {
    bounds_.reset();
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    transform_ = Transform2D{};
    stamp_ = next_stamp();
}

void DrawList::add_triangles(const std::shared_ptr<Texture>& texture,
                             const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
                             const std::vector<Color>& colors,
                             const std::vector<std::uint32_t>& indices) {
    append(texture, nullptr, 0, positions, uvs, colors, indices);
}

// A mesh is taken whole or not at all: the checks come before anything is modified, so a bad index
// leaves the list as it was. Testing for an empty index list first also matters, since max_element
// would otherwise return an end iterator that must not be read.
void DrawList::append(const std::shared_ptr<Texture>& texture, const GlyphAtlas* atlas, int page,
                      const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
                      const std::vector<Color>& colors, const std::vector<std::uint32_t>& indices) {
    if (positions.empty() || indices.size() < 3 ||
        *std::max_element(indices.begin(), indices.end()) >= positions.size()) {
        return;
    }
    // Compared with the last command alone. Joining an earlier command with the same picture would
    // move these triangles beneath whatever was recorded in between. Pictures A, A, B, A thus give
    // three commands.
    if (commands_.empty() || commands_.back().texture != texture ||
        commands_.back().atlas != atlas || commands_.back().atlas_page != page) {
        DrawCommand c;
        c.texture = texture;
        c.atlas = atlas;
        c.atlas_page = page;
        c.first_index = static_cast<std::uint32_t>(indices_.size());
        c.first_vertex = static_cast<std::uint32_t>(vertices_.size());
        commands_.push_back(std::move(c));
    }
    // Incoming indices count from this mesh's own first vertex, so base is added to make them
    // refer to the list's array. The out pointer is taken after the resize, which may move the
    // storage, and holds because nothing below grows the vertices again.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + positions.size());
    DrawVertex* out = vertices_.data() + base;
    bool identity = transform_ == Transform2D{};
    // The first mesh seeds the box with one of its own points. Starting from an empty box at the
    // origin would stretch the bounds to (0, 0) for items drawn elsewhere.
    Rect2 box =
        bounds_.value_or(Rect2{identity ? positions[0] : transform_.xform(positions[0]), {}});
    for (size_t i = 0; i < positions.size(); ++i) {
        Vec2 p = identity ? positions[i] : transform_.xform(positions[i]);
        out[i].x = static_cast<float>(p.x);
        out[i].y = static_cast<float>(p.y);
        // Expands by the values after rounding to float, so the box covers the vertices as stored.
        box = box.expand({out[i].x, out[i].y});
    }
    bounds_ = box;
    // Picture coordinates may be missing or too few; the vertices left over keep 0, 0.
    for (size_t i = 0; i < std::min(uvs.size(), positions.size()); ++i) {
        out[i].u = static_cast<float>(uvs[i].x);
        out[i].v = static_cast<float>(uvs[i].y);
    }
    // One colour per position is used as given. With any other non-empty count the first colour
    // goes to all vertices, and with none they keep the vertex's default colour.
    if (colors.size() == positions.size()) {
        for (size_t i = 0; i < positions.size(); ++i) {
            out[i].color = colors[i];
        }
    } else if (!colors.empty()) {
        for (size_t i = 0; i < positions.size(); ++i) {
            out[i].color = colors[0];
        }
    }
    // Leftover indices that make no full triangle are cut off: 8 indices become 6. This keeps
    // index_count a multiple of three, so a later mesh joined to the same command starts on a
    // triangle boundary.
    size_t whole = indices.size() - indices.size() % 3;
    size_t first = indices_.size();
    indices_.resize(first + whole);
    double area = 0;
    for (size_t i = 0; i < whole; ++i) {
        indices_[first + i] = base + indices[i];
    }
    for (size_t i = 0; i < whole; i += 3) {
        const DrawVertex& a = out[indices[i]];
        const DrawVertex& b = out[indices[i + 1]];
        const DrawVertex& c = out[indices[i + 2]];
        // Half the cross product, made positive so that mirrored or oppositely wound triangles add
        // up instead of cancelling. A 10 x 4 rectangle gives 20 + 20 = 40. Sizes are those after
        // the draw transform, and overlapping triangles count more than once.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
    }
    // One see-through vertex lowers the figure for the whole command, and later meshes can only
    // lower it further. It speaks of vertex colours, not of the picture's own alpha.
    float least_alpha = 1.0f;
    for (size_t i = 0; i < positions.size(); ++i) {
        least_alpha = std::min(least_alpha, out[i].color.a);
    }
    DrawCommand& command = commands_.back();
    // Both ranges can grow by count alone because new data goes to the end of the arrays and this
    // is the last command.
    command.index_count += static_cast<std::uint32_t>(whole);
    command.vertex_count += static_cast<std::uint32_t>(positions.size());
    command.area += area;
    command.least_alpha = std::min(command.least_alpha, least_alpha);
}

void DrawList::draw_polygon(const std::vector<Vec2>& points, const Color& color,
                            const std::vector<Vec2>& uvs, const std::shared_ptr<Texture>& texture) {
    draw_polygon_colors(points, {color}, uvs, texture);
}

void DrawList::draw_polygon_colors(const std::vector<Vec2>& points,
                                   const std::vector<Color>& colors, const std::vector<Vec2>& uvs,
                                   const std::shared_ptr<Texture>& texture) {
    // The triangulation is done on the untransformed points. If it yields no triangles, fill
    // passes the empty list on and nothing is recorded.
    fill(points, colors, uvs, Triangulator::triangulate(points), texture);
}

// The square root of the determinant is the mean scale of the two axes. With a fringe of 1 and a
// scale of 2 the result is 0.5, which the transform brings back to 1. A transform that flattens
// everything to nearly nothing gives 0, so there is no division by zero and edges are hard.
double DrawList::fringe_width() const {
    // Recorded before the draw transform: its scale is taken out.
    const double scale = std::sqrt(std::fabs(transform_.determinant()));
    return fringe_ > 0 && scale > 1e-9 ? fringe_ / scale : 0.0;
}

void DrawList::fill(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                    const std::vector<Vec2>& uvs, const std::vector<std::uint32_t>& inside,
                    const std::shared_ptr<Texture>& texture) {
    const double width = fringe_width();
    if (width <= 0 || inside.empty()) {
        add_triangles(texture, points, uvs, colors, inside);
        return;
    }
    Fringe::Mesh mesh = Fringe::fill(points, colors, uvs, inside, width);
    add_triangles(texture, mesh.positions, mesh.uvs, mesh.colors, mesh.indices);
}

void DrawList::draw_rect(const Rect2& r, const Color& color, bool filled, double width) {
    Rect2 rect = r.abs();
    Vec2 a = rect.position;
    Vec2 b = rect.end();
    std::vector<Vec2> pts{a, {b.x, a.y}, b, {a.x, b.y}};
    if (filled) {
        // Goes straight to add_triangles and not through fill, which is what keeps filled
        // rectangles free of a fringe. The two triangles share the diagonal from corner 0 to
        // corner 2.
        add_triangles(nullptr, pts, {}, {color}, {0, 1, 2, 0, 2, 3});
    } else {
        stroke(pts, color, width, true);
    }
}

// The count grows with the square root of the radius: 9 gives 12 points, 100 gives 40, and from
// 1024 on it stays at 128. The radius is taken as passed in, before any scale in the draw
// transform.
int DrawList::circle_points(double radius) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radius, 0.0)) * 4.0)), 12, 128);
}

void DrawList::draw_circle(Vec2 center, double radius, const Color& color, int points) {
    draw_ellipse(center, {radius, radius}, color, points);
}

void DrawList::draw_ellipse(Vec2 center, Vec2 radii, const Color& color, int points) {
    if (radii.x <= 0 || radii.y <= 0) {
        return;
    }
    // A count of 1 or 2 cannot enclose an area, so it is treated like 0 and picked from the larger
    // radius.
    int n = points >= 3 ? points : circle_points(std::max(radii.x, radii.y));
    auto pts = ellipse_points(center, radii, n);
    fill(pts, {color}, {}, fan(pts.size()));
}

void DrawList::draw_ring(Vec2 center, double inner_radius, double outer_radius, double start,
                         double end, int point_count, const Color& color) {
    if (outer_radius <= 0 || point_count < 2) {
        return;
    }
    // A sweep of a full turn or more, in either direction, is a closed ring; the small tolerance
    // absorbs rounding in the caller's angles.
    bool full = std::fabs(end - start) >= kTau - 1e-9;
    int n = full ? point_count : point_count;
    // With 4 points a full ring stops at three quarters of a turn, and band joins the last pair to
    // the first.
    double stop = full ? start + kTau * (n - 1) / n : end;
    // An inner radius beyond the outer one collapses the ring to no width. The early return above
    // guarantees the positive upper bound that clamp needs.
    double r0 = std::clamp(inner_radius, 0.0, outer_radius);
    auto inner = arc_points(center, {r0, r0}, start, stop, n);
    auto outer = arc_points(center, {outer_radius, outer_radius}, start, stop, n);
    if (fringe_width() > 0 && !full) {
        // A piece of a ring is one outline: along the outer arc, back the inner.
        std::vector<Vec2> outline = outer;
        if (r0 > 0) {
            // The inner arc is walked backwards so that the outline does not cross itself. Without
            // a hole all inner points would fall on the centre, so a single centre point replaces
            // them and the piece is a pie slice.
            outline.insert(outline.end(), inner.rbegin(), inner.rend());
        } else {
            outline.push_back(center);
        }
        fill(outline, {color}, {}, Triangulator::triangulate(outline));
        return;
    }
    band(inner, outer, color, color, full);
}

void DrawList::draw_line(Vec2 from, Vec2 to, const Color& color, double width) {
    stroke({from, to}, color, width, false);
}

void DrawList::draw_dashed_line(Vec2 from, Vec2 to, const Color& color, double width, double dash) {
    double length = from.distance_to(to);
    if (length <= 0) {
        return;
    }
    if (dash <= 0) {
        draw_line(from, to, color, width);
        return;
    }
    // A dash too short for its line would mean millions of pieces.
    dash = std::max(dash, length / (2.0 * kMaxDashes));
    Vec2 dir = (to - from) / length;
    // Each step covers a dash and its gap. A line of length 10 with dashes of 4 gets pieces from 0
    // to 4 and from 8 to 10, the last one cut at the line's end.
    for (double t = 0; t < length; t += 2 * dash) {
        stroke({from + dir * t, from + dir * std::min(length, t + dash)}, color, width, false);
    }
}

void DrawList::draw_polyline(const std::vector<Vec2>& points, const Color& color, double width,
                             bool closed) {
    stroke(points, color, width, closed);
}

void DrawList::draw_arc(Vec2 center, double radius, double start, double end, int point_count,
                        const Color& color, double width) {
    if (radius <= 0 || point_count < 2) {
        return;
    }
    bool full = std::fabs(end - start) >= kTau - 1e-9;
    // As with a full ring, the points stop a step early and the closed stroke supplies the last
    // segment, so the seam is joined like any other corner.
    if (full) {
        auto pts = arc_points(center, {radius, radius}, start,
                              start + kTau * (point_count - 1) / point_count, point_count);
        stroke(pts, color, width, true);
        return;
    }
    stroke(arc_points(center, {radius, radius}, start, end, point_count), color, width, false);
}

// The fringed mesh brings a colour for each vertex because its edge fades, while the hard one
// needs a single colour for all.
void DrawList::stroke(const std::vector<Vec2>& points, const Color& color, double width,
                      bool closed) {
    if (const double fringe = fringe_width(); fringe > 0) {
        Fringe::Mesh mesh = Fringe::stroke(points, color, width, closed, fringe);
        add_triangles(nullptr, mesh.positions, {}, mesh.colors, mesh.indices);
        return;
    }
    Stroke::Mesh mesh = Stroke::polyline(points, width, closed);
    add_triangles(nullptr, mesh.positions, {}, {color}, mesh.indices);
}

// Fills the strip between two outlines, pairing points by index, so both must have the same start,
// direction and count; surplus points of the longer one are ignored. The two colours blend across
// the strip.
void DrawList::band(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
                    const Color& inner_color, const Color& outer_color, bool closed) {
    size_t n = std::min(inner.size(), outer.size());
    if (n < 2) {
        return;
    }
    // One colour all round gets the fringe (a border, a ring); a fade has its own.
    if (const double fringe = fringe_width(); fringe > 0 && closed && inner_color == outer_color) {
        Fringe::Mesh mesh = Fringe::band(inner, outer, inner_color, fringe);
        // With no fringed mesh to use, the code falls through to the plain strip below and the
        // shape is still drawn.
        if (!mesh.indices.empty()) {
            add_triangles(nullptr, mesh.positions, {}, mesh.colors, mesh.indices);
            return;
        }
    }
    std::vector<Vec2> pts;
    std::vector<Color> colors;
    pts.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        pts.push_back(inner[i]);
        pts.push_back(outer[i]);
        colors.push_back(inner_color);
        colors.push_back(outer_color);
    }
    std::vector<std::uint32_t> idx;
    size_t quads = closed ? n : n - 1;
    for (size_t i = 0; i < quads; ++i) {
        auto a = static_cast<std::uint32_t>(2 * i);
        // Inner points sit at even places and outer ones at odd. The remainder matters for the
        // closing quad: with 4 pairs the last one joins vertices 6 and 7 to 0 and 1.
        auto b = static_cast<std::uint32_t>(2 * ((i + 1) % n));
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    add_triangles(nullptr, pts, {}, colors, idx);
}

std::vector<Vec2> DrawList::rounded_outline(const Rect2& r, const CornerRadii& radii,
                                            int corner_points) {
    Rect2 rect = r.abs();
    CornerRadii c = fitted(rect, radii);
    int k = std::max(1, corner_points);
    Vec2 a = rect.position;
    Vec2 b = rect.end();
    struct Corner {
        Vec2 center;
        double radius;
        double start;
    };
    // With y pointing down, angles grow clockwise on screen. Each corner starts a quarter turn
    // after the one before it; the top left starts at pi, facing left, and ends facing up.
    const double q = std::numbers::pi / 2;
    Corner corners[4] = {{{a.x + c.top_left, a.y + c.top_left}, c.top_left, 2 * q},
                         {{b.x - c.top_right, a.y + c.top_right}, c.top_right, 3 * q},
                         {{b.x - c.bottom_right, b.y - c.bottom_right}, c.bottom_right, 0},
                         {{a.x + c.bottom_left, b.y - c.bottom_left}, c.bottom_left, q}};
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(4 * k));
    for (const Corner& corner : corners) {
        for (int i = 0; i < k; ++i) {
            // Both ends of the quarter arc are included, so straight sides appear by joining one
            // corner's last point to the next one's first. A single point sits in the middle of
            // the arc. A radius of 0 still emits all its points on one spot, which keeps the count
            // at four times k for band.
            double t = corner.start + (k > 1 ? q * i / (k - 1) : q * 0.5);
            pts.push_back(corner.center + Vec2{std::cos(t), std::sin(t)} * corner.radius);
        }
    }
    return pts;
}

void DrawList::draw_rounded_rect(const Rect2& rect, const CornerRadii& radii, const Color& color,
                                 int corner_points) {
    if (!rect.abs().has_area()) {
        return;
    }
    auto pts = rounded_outline(rect, radii, corner_points);
    // The fan is valid because the fitted radii keep the outline convex.
    fill(pts, {color}, {}, fan(pts.size()));
}

void DrawList::draw_rounded_border(const Rect2& r, const CornerRadii& radii, const SideWidths& w,
                                   const Color& color, int corner_points) {
    Rect2 rect = r.abs();
    if (!rect.has_area()) {
        return;
    }
    Rect2 inner_rect = rect.grow_sides(-w.left, -w.top, -w.right, -w.bottom);
    // When the sides leave no room inside, as with widths of 10 in a 20 x 20 box, the border is
    // the whole box.
    if (!inner_rect.has_area()) {
        draw_rounded_rect(rect, radii, color, corner_points);
        return;
    }
    CornerRadii outer_r = fitted(rect, radii);
    // The wider of the two adjoining sides is taken off each corner: radius 10 with a left of 2
    // and a top of 6 leaves 4. Starting from the fitted radii keeps an oversized request from
    // bending the inner edge differently from the outer.
    CornerRadii inner_r{std::max(0.0, outer_r.top_left - std::max(w.left, w.top)),
                        std::max(0.0, outer_r.top_right - std::max(w.right, w.top)),
                        std::max(0.0, outer_r.bottom_right - std::max(w.right, w.bottom)),
                        std::max(0.0, outer_r.bottom_left - std::max(w.left, w.bottom))};
    band(rounded_outline(inner_rect, inner_r, corner_points),
         rounded_outline(rect, outer_r, corner_points), color, color, true);
}

void DrawList::draw_shadow(const Rect2& r, const CornerRadii& radii, const Color& color,
                           double size, Vec2 offset, int corner_points) {
    Rect2 rect = r.abs();
    rect.position += offset;
    if (!rect.has_area()) {
        return;
    }
    auto inner = rounded_outline(rect, radii, corner_points);
    if (size <= 0) {
        fill(inner, {color}, {}, fan(inner.size()));
        return;
    }
    // The fading band is the box's soft edge.
    add_triangles(nullptr, inner, {}, {color}, fan(inner.size()));
    CornerRadii c = fitted(rect, radii);
    // Growing radius and box by the same amount keeps the corner centres in place: radius 5 and
    // size 8 give 13, measured from an edge moved out by 8. Square corners get a rounded fade of
    // radius size.
    CornerRadii grown{c.top_left + size, c.top_right + size, c.bottom_right + size,
                      c.bottom_left + size};
    // The outer colour differs in alpha alone, so the shadow fades without shifting its hue.
    band(inner, rounded_outline(rect.grow(size), grown, corner_points), color, color.with_alpha(0),
         true);
}

void DrawList::draw_texture(const std::shared_ptr<Texture>& texture, Vec2 position,
                            const Color& tint) {
    if (texture) {
        draw_texture_rect(texture, Rect2(position, texture->size()), tint);
    }
}

void DrawList::draw_texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                                 const Color& tint, bool flip_h, bool flip_v) {
    if (texture) {
        draw_texture_rect_region(texture, rect, Rect2({0, 0}, texture->size()), tint, flip_h,
                                 flip_v);
    }
}

void DrawList::draw_texture_rect_region(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                                        const Rect2& source, const Color& tint, bool flip_h,
                                        bool flip_v) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        return;
    }
    // A negative size toggles the flip instead of setting it, so a negative width together with
    // flip_h cancels out.
    if (rect.size.x < 0) {
        flip_h = !flip_h;
    }
    if (rect.size.y < 0) {
        flip_v = !flip_v;
    }
    Rect2 dst = rect.abs();
    // Pixels become fractions of the picture: in one 64 wide, a source from 16 to 48 gives 0.25 to
    // 0.75. The zero-size check above protects these divisions. The source is not clamped to the
    // picture.
    double u0 = source.position.x / texture->width();
    double v0 = source.position.y / texture->height();
    double u1 = source.end().x / texture->width();
    double v1 = source.end().y / texture->height();
    if (flip_h) {
        std::swap(u0, u1);
    }
    if (flip_v) {
        std::swap(v0, v1);
    }
    Vec2 a = dst.position;
    Vec2 b = dst.end();
    add_triangles(texture, {a, {b.x, a.y}, b, {a.x, b.y}}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}},
                  {tint}, {0, 1, 2, 0, 2, 3});
}

void DrawList::draw_mesh(const std::shared_ptr<Texture>& texture,
                         const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
                         const std::vector<std::uint32_t>& indices,
                         const std::vector<Color>& colors) {
    add_triangles(texture, positions, uvs, colors, indices);
}

// Recorded from back to front, since later triangles cover earlier ones. Without outline glyphs
// the shadow falls back to the fill's shape.
void DrawList::draw_text(const TextLayout& layout, Vec2 origin, const TextStyle& style) {
    bool has_outline = !layout.outline_glyphs.empty() && layout.outline_atlas != nullptr;
    if (style.shadow_color.a > 0) {
        bool from_outline = has_outline && style.shadow_from_outline;
        draw_glyphs(from_outline ? layout.outline_atlas : layout.atlas,
                    from_outline ? layout.outline_glyphs : layout.glyphs,
                    origin + style.shadow_offset, style.shadow_color);
    }
    if (has_outline && style.outline_color.a > 0) {
        draw_glyphs(layout.outline_atlas, layout.outline_glyphs, origin, style.outline_color);
    }
    draw_glyphs(layout.atlas, layout.glyphs, origin, style.color);
}

void DrawList::draw_glyphs(const GlyphAtlas* atlas, const std::vector<GlyphQuad>& quads,
                           Vec2 origin, const Color& color) {
    if (atlas == nullptr) {
        return;
    }
    const auto& pages = atlas->pages();
    for (const GlyphQuad& q : quads) {
        // A glyph with no size or with a page the atlas does not have is skipped, and the rest of
        // the text is still drawn.
        if (q.page < 0 || q.page >= static_cast<int>(pages.size()) || q.w <= 0 || q.h <= 0) {
            continue;
        }
        double pw = pages[static_cast<size_t>(q.page)].width;
        double ph = pages[static_cast<size_t>(q.page)].height;
        Vec2 a = origin + Vec2{q.x, q.y};
        Vec2 b = a + Vec2{q.w, q.h};
        // The coordinates are fixed against the page's size at the time of recording, so they hold
        // while that size stays the same.
        Vec2 ua{q.src_x / pw, q.src_y / ph};
        Vec2 ub{(q.src_x + q.src_w) / pw, (q.src_y + q.src_h) / ph};
        // The texture is null here; atlas and page identify the picture instead. Neighbouring
        // glyphs on one page share a command, and a change of page starts another.
        append(nullptr, atlas, q.page, {a, {b.x, a.y}, b, {a.x, b.y}},
               {ua, {ub.x, ua.y}, ub, {ua.x, ub.y}}, {color}, {0, 1, 2, 0, 2, 3});
    }
}

Rect2 DrawList::bounds() const {
    return bounds_.value_or(Rect2{});
}

}  // namespace engine
