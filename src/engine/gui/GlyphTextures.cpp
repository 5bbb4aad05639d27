/*
 * Draws laid-out text as textured quads, uploading glyph atlas pages to textures when they are
 * first needed. `draw` picks the layers and their order, `draw_quads` emits one layer, and `page`
 * supplies the texture for each quad. Textures are cached per atlas address and page index, and
 * the page's version tells whether the cached pixels are still current.
 */
#include "engine/gui/GlyphTextures.h"

#include "engine/image/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

std::shared_ptr<Texture> GlyphTextures::page(const GlyphAtlas& atlas, int index) {
    if (index < 0 || index >= static_cast<int>(atlas.pages().size())) {
        return nullptr;
    }
    const AtlasPage& src = atlas.pages()[index];
    Entry& entry = pages_[{&atlas, index}];
    if (entry.texture && entry.version == src.version) {
        return entry.texture;
    }
    // The atlas holds one byte per pixel, which becomes the alpha of a white pixel, so the colour
    // can come from the draw call. Source pixel 2 lands in byte 11.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(src.width) * src.height * 4, 255);
    for (std::size_t i = 0; i < src.pixels.size(); ++i) {
        rgba[i * 4 + 3] = src.pixels[i];
    }
    const Image image(src.width, src.height, std::move(rgba));
    // At an unchanged size the texture object is kept and refilled, so pointers handed out earlier
    // show the new pixels too.
    if (entry.texture && entry.texture->width() == src.width &&
        entry.texture->height() == src.height) {
        entry.texture->update(image);
    } else {
        entry.texture = Texture::from_image(image);
    }
    entry.version = src.version;
    return entry.texture;
}

void GlyphTextures::draw_quads(DrawList& list, const GlyphAtlas* atlas,
                               const std::vector<GlyphQuad>& quads, Vec2 origin,
                               const Color& color) {
    if (atlas == nullptr) {
        return;
    }
    for (const GlyphQuad& q : quads) {
        if (q.src_w <= 0 || q.src_h <= 0) {
            continue;
        }
        std::shared_ptr<Texture> texture = page(*atlas, q.page);
        if (!texture) {
            return;
        }
        list.draw_texture_rect_region(texture, {origin.x + q.x, origin.y + q.y, q.w, q.h},
                                      {static_cast<double>(q.src_x), static_cast<double>(q.src_y),
                                       static_cast<double>(q.src_w), static_cast<double>(q.src_h)},
                                      color);
    }
}

void GlyphTextures::draw(DrawList& list, const TextLayout& layout, Vec2 origin,
                         const Style& style) {
    // Layers go from back to front: shadow, outline, then the glyphs themselves, which must come
    // last to stay on top.
    const bool has_outline = style.outline && !layout.outline_glyphs.empty();
    if (style.shadow_color.a > 0) {
        const Vec2 at = origin + style.shadow_offset;
        if (style.shadow_from_outline && has_outline) {
            draw_quads(list, layout.outline_atlas, layout.outline_glyphs, at, style.shadow_color);
        } else {
            draw_quads(list, layout.atlas, layout.glyphs, at, style.shadow_color);
        }
    }
    if (has_outline && style.outline_color.a > 0) {
        draw_quads(list, layout.outline_atlas, layout.outline_glyphs, origin, style.outline_color);
    }
    draw_quads(list, layout.atlas, layout.glyphs, origin, style.color);
}

}  // namespace engine
