#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Transform2D.h"
#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

// Radii of a rectangle's corners, clockwise from the top left.
struct CornerRadii {
    double top_left = 0;
    double top_right = 0;
    double bottom_right = 0;
    double bottom_left = 0;
    static CornerRadii all(double r) { return {r, r, r, r}; }
};

// Widths of a rectangle's sides.
struct SideWidths {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    static SideWidths all(double w) { return {w, w, w, w}; }
};

// One vertex as a canvas item records it: position in the item's own space
// (after the list's draw transform), picture coordinate and colour.
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
};

// How laid-out text is drawn: shadow under outline under fill. The outline
// needs a layout made with an outline width; a clear colour leaves a part out.
struct TextStyle {
    Color color;
    Color outline_color{0, 0, 0, 0};
    Color shadow_color{0, 0, 0, 0};
    Vec2 shadow_offset{2, 2};
    // The shadow takes the outline's shape (when there is one).
    bool shadow_from_outline = true;
};

// A run of triangles sharing one picture (null: untextured): a texture, or a
// page of a font's glyph atlas, which the renderer keeps as a texture.
// Its vertices are one contiguous range of the list's vertices too. The area
// its triangles cover and its least vertex alpha are kept as they are
// recorded, so batching a frame never reads the vertices.
struct DrawCommand {
    std::shared_ptr<Texture> texture;
    const GlyphAtlas* atlas = nullptr;
    int atlas_page = 0;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    std::uint32_t first_vertex = 0;
    std::uint32_t vertex_count = 0;
    double area = 0;
    float least_alpha = 1.0f;
};

// What one canvas item draws, recorded once and replayed every frame until
// the item asks to be redrawn: primitives become triangles here (polygons are
// triangulated and lines stroked at record time), in the item's own space.
// Consecutive primitives with the same picture share one command.
class DrawList final {
public:
    DrawList();
    void clear();
    bool empty() const { return indices_.empty(); }
    // Different for every recording of every list: what the renderer keeps
    // of a list is still good while the stamp is the same.
    std::uint64_t stamp() const { return stamp_; }

    // Applies to the primitives recorded after it (offset, turn, scale; a
    // negative scale mirrors) until reset.
    void set_transform(const Transform2D& transform) { transform_ = transform; }
    void set_transform(Vec2 offset, double rotation = 0.0, Vec2 scale = {1, 1}) {
        transform_ = Transform2D::from_parts(offset, rotation, scale);
    }
    void reset_transform() { transform_ = Transform2D{}; }
    const Transform2D& transform() const { return transform_; }

    // Smooth edges: fills, strokes and rounded shapes recorded after it get a
    // fringe of `width` (about one target pixel, in this list's units) that
    // fades to clear. 0, the default, draws hard edges. Filled plain
    // rectangles and pictures keep theirs hard. Kept by `clear`.
    void set_fringe(double width) { fringe_ = width > 0 ? width : 0; }
    double fringe() const { return fringe_; }

    // --- filled shapes ---------------------------------------------------
    // Any simple polygon, concave too. `uvs` (one per point) and `texture` optional.
    void draw_polygon(const std::vector<Vec2>& points, const Color& color,
                      const std::vector<Vec2>& uvs = {},
                      const std::shared_ptr<Texture>& texture = nullptr);
    // A colour per point (a single colour applies to all).
    void draw_polygon_colors(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                             const std::vector<Vec2>& uvs = {},
                             const std::shared_ptr<Texture>& texture = nullptr);
    // Filled, or an outline of `width` centred on the edges.
    void draw_rect(const Rect2& rect, const Color& color, bool filled = true, double width = 1.0);
    // `points` 0 picks a count from the radius.
    void draw_circle(Vec2 center, double radius, const Color& color, int points = 0);
    void draw_ellipse(Vec2 center, Vec2 radii, const Color& color, int points = 0);
    // A filled band between two radii from `start` to `end` (radians).
    void draw_ring(Vec2 center, double inner_radius, double outer_radius, double start, double end,
                   int point_count, const Color& color);

    // --- lines ----------------------------------------------------------
    void draw_line(Vec2 from, Vec2 to, const Color& color, double width = 1.0);
    // Dashes of `dash` length with gaps of the same length, from `from`.
    void draw_dashed_line(Vec2 from, Vec2 to, const Color& color, double width = 1.0,
                          double dash = 4.0);
    void draw_polyline(const std::vector<Vec2>& points, const Color& color, double width = 1.0,
                       bool closed = false);
    // `point_count` points from `start` to `end` (radians, clockwise on screen);
    // a full turn closes the line.
    void draw_arc(Vec2 center, double radius, double start, double end, int point_count,
                  const Color& color, double width = 1.0);

    // --- boxes (the interface's style boxes draw through these) ----------
    // `corner_points` points per rounded corner.
    void draw_rounded_rect(const Rect2& rect, const CornerRadii& radii, const Color& color,
                           int corner_points = 8);
    // A border inside the rectangle's edge, following its rounded corners.
    void draw_rounded_border(const Rect2& rect, const CornerRadii& radii, const SideWidths& widths,
                             const Color& color, int corner_points = 8);
    // A soft shadow: `color` under the (offset) box fading to clear over `size`.
    void draw_shadow(const Rect2& rect, const CornerRadii& radii, const Color& color, double size,
                     Vec2 offset = {}, int corner_points = 8);

    // --- pictures -------------------------------------------------------
    void draw_texture(const std::shared_ptr<Texture>& texture, Vec2 position,
                      const Color& tint = {});
    // Stretched over `rect`; a negative rect size mirrors, as do the flips.
    void draw_texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                           const Color& tint = {}, bool flip_h = false, bool flip_v = false);
    // `source` in the picture's pixels.
    void draw_texture_rect_region(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                                  const Rect2& source, const Color& tint = {}, bool flip_h = false,
                                  bool flip_v = false);
    // Triangles with picture coordinates; `colors` empty (white), one, or one
    // per position. Indices outside the positions drop the mesh.
    void draw_mesh(const std::shared_ptr<Texture>& texture, const std::vector<Vec2>& positions,
                   const std::vector<Vec2>& uvs, const std::vector<std::uint32_t>& indices,
                   const std::vector<Color>& colors = {});

    // --- text -------------------------------------------------------------
    // `layout` with its first baseline's left end at `origin`. The font that
    // made the layout must outlive this list (its atlas pages are drawn from).
    void draw_text(const TextLayout& layout, Vec2 origin, const TextStyle& style);

    // Raw triangles in this list's space (after the draw transform); the
    // building block of everything above.
    void add_triangles(const std::shared_ptr<Texture>& texture, const std::vector<Vec2>& positions,
                       const std::vector<Vec2>& uvs, const std::vector<Color>& colors,
                       const std::vector<std::uint32_t>& indices);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // The local bounding box of everything recorded; empty when nothing is.
    Rect2 bounds() const;

    // The outline of a rounded rectangle, clockwise from the top-left corner,
    // always `corner_points` per corner (so outlines of one box line up).
    static std::vector<Vec2> rounded_outline(const Rect2& rect, const CornerRadii& radii,
                                             int corner_points);
    static int circle_points(double radius);

private:
    void append(const std::shared_ptr<Texture>& texture, const GlyphAtlas* atlas, int page,
                const std::vector<Vec2>& positions, const std::vector<Vec2>& uvs,
                const std::vector<Color>& colors, const std::vector<std::uint32_t>& indices);
    void draw_glyphs(const GlyphAtlas* atlas, const std::vector<GlyphQuad>& quads, Vec2 origin,
                     const Color& color);
    void stroke(const std::vector<Vec2>& points, const Color& color, double width, bool closed);
    void band(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
              const Color& inner_color, const Color& outer_color, bool closed);
    // The fringe in the draw transform's own units; 0 for hard edges.
    double fringe_width() const;
    // A filled outline with its triangles `inside`, with a fringe when on.
    void fill(const std::vector<Vec2>& points, const std::vector<Color>& colors,
              const std::vector<Vec2>& uvs, const std::vector<std::uint32_t>& inside,
              const std::shared_ptr<Texture>& texture = nullptr);

    Transform2D transform_;
    double fringe_ = 0;
    std::uint64_t stamp_ = 0;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // Kept as vertices are added, so a renderer may ask every frame.
    std::optional<Rect2> bounds_;
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
