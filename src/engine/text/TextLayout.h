#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas;

// Base direction of a paragraph: Auto takes it from the first strong
// character (left to right when there is none).
enum class TextDirection { Auto, Ltr, Rtl };

// Start and End follow the paragraph's direction (Start is the right edge
// of a right-to-left paragraph).
enum class TextAlign { Start, Left, Center, Right, End };

struct LayoutOptions {
    int size = 16;
    // Box width for wrapping, ellipsis and alignment; 0 = unbounded.
    float max_width = 0.0f;
    // Break lines at word boundaries, and inside a word that alone is wider
    // than the box.
    bool wrap = false;
    // 0 = no limit. Lines beyond it are dropped (with an ellipsis when asked).
    int max_lines = 0;
    // Cut text that does not fit with "…".
    bool ellipsis = false;
    TextDirection direction = TextDirection::Auto;
    TextAlign align = TextAlign::Start;
    // Extra pixels between lines.
    float line_spacing = 0.0f;
    // > 0: also lay out glyphs of the outline variant this many pixels wide.
    int outline = 0;
};

// A glyph ready to draw: the source rectangle in an atlas page and the
// destination rectangle relative to the layout origin, which sits on the
// first line's baseline at the box's left edge (y grows downward).
struct GlyphQuad {
    int page = 0;
    int src_x = 0;
    int src_y = 0;
    int src_w = 0;
    int src_h = 0;
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    // Face of the fallback chain and its glyph id.
    int face = 0;
    std::uint32_t glyph = 0;
    // Byte offset in the laid-out text of the character this glyph shows.
    int text_offset = 0;
};

struct LayoutLine {
    // Baseline relative to the first line's baseline.
    float baseline = 0.0f;
    float x = 0.0f;
    float width = 0.0f;
    bool rtl = false;
    // Byte range of the source text this line shows.
    int text_begin = 0;
    int text_end = 0;
};

// What Font::layout() gives the renderer: glyph quads over the font's
// atlases, per-line placement and the overall size. The atlas pointers stay
// valid while the Font lives.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    // Filled only when LayoutOptions::outline > 0; same order as `glyphs`.
    std::vector<GlyphQuad> outline_glyphs;
    std::vector<LayoutLine> lines;
    const GlyphAtlas* atlas = nullptr;
    const GlyphAtlas* outline_atlas = nullptr;
    float width = 0.0f;
    // From the top of the first line to the bottom of the last.
    float height = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float line_height = 0.0f;
    // Text was cut (ellipsis or dropped lines).
    bool truncated = false;

    // A drop shadow is the fill (or outline) drawn shifted, under the text.
    static std::vector<GlyphQuad> shifted(const std::vector<GlyphQuad>& quads, float dx, float dy) {
        std::vector<GlyphQuad> out = quads;
        for (GlyphQuad& q : out) {
            q.x += dx;
            q.y += dy;
        }
        return out;
    }
};

}  // namespace engine
