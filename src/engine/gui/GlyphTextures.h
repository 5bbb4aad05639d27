#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

class DrawList;
class GlyphAtlas;
class Texture;
struct GlyphQuad;
struct TextLayout;

// Textures made from glyph atlas pages (white, coverage as alpha), uploaded
// again only when a page changed, and the drawing of laid-out text into a
// draw list. Without a GL context no texture can be made and text is skipped.
class GlyphTextures final {
public:
    // The texture of one page, current with the atlas; null without GL.
    std::shared_ptr<Texture> page(const GlyphAtlas& atlas, int index);

    // Draws `layout` with its first baseline at `origin`: shadow (shifted,
    // optionally from the outline glyphs), outline, then fill.
    struct Style {
        Color color;
        Color outline_color{0, 0, 0, 1};
        bool outline = false;
        Color shadow_color{0, 0, 0, 0};
        Vec2 shadow_offset;
        bool shadow_from_outline = false;
    };
    void draw(DrawList& list, const TextLayout& layout, Vec2 origin, const Style& style);

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t version = 0;
    };
    void draw_quads(DrawList& list, const GlyphAtlas* atlas, const std::vector<GlyphQuad>& quads,
                    Vec2 origin, const Color& color);

    std::map<std::pair<const GlyphAtlas*, int>, Entry> pages_;
};

}  // namespace engine
