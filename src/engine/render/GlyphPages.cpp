#include "engine/render/GlyphPages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/text/GlyphAtlas.h"

namespace engine {

GlyphPages::Entry* GlyphPages::entry(const GlyphAtlas& atlas, int page) {
    if (page < 0 || page >= static_cast<int>(atlas.pages().size())) {
        return nullptr;
    }
    return &pages_[{&atlas, page}];
}

const Texture* GlyphPages::texture(const GlyphAtlas& atlas, int page) {
    Entry* e = entry(atlas, page);
    if (e == nullptr) {
        return nullptr;
    }
    e->drawn_straight = true;
    return upload(atlas, page, *e);
}

namespace {

// A material reads the page's own coordinates, so a page drawn straight is
// a whole page; elsewhere only the rows with glyphs are a picture.
int picture_rows(const AtlasPage& page, bool drawn_straight) {
    return drawn_straight ? page.height : page.rows;
}

// Glyph coordinates span the whole page; the picture holds the top rows.
TextureAtlas::Place over_whole_page(TextureAtlas::Place place, const AtlasPage& page, int rows) {
    place.sv *= static_cast<float>(page.height) / static_cast<float>(rows);
    return place;
}

// The page's top `rows` as a picture: white, with the coverage as alpha.
void paint(const AtlasPage& page, int rows, Image& out) {
    if (out.width() != page.width || out.height() != rows) {
        out = Image(page.width, rows);
    }
    std::uint8_t* rgba = out.pixels().data();
    const size_t count = out.pixels().size() / 4;
    const size_t n = std::min(page.pixels.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t pixel[4] = {255, 255, 255, i < n ? page.pixels[i] : std::uint8_t{0}};
        std::memcpy(rgba + i * 4, pixel, 4);
    }
}

}  // namespace

TextureAtlas::Place GlyphPages::place(const GlyphAtlas& atlas, int page, TextureAtlas* packer) {
    if (packer == nullptr) {
        const Texture* own = texture(atlas, page);
        return own != nullptr ? TextureAtlas::Place{own} : TextureAtlas::Place{};
    }
    Entry* e = entry(atlas, page);
    const Texture* own = e != nullptr ? upload(atlas, page, *e) : nullptr;
    if (own == nullptr) {
        return {};
    }
    // Once copied, the page's own pixels leave the GPU (see Texture::release_pixels).
    return over_whole_page(packer->place(*own), atlas.pages()[static_cast<size_t>(page)],
                           own->height());
}

const Texture* GlyphPages::upload(const GlyphAtlas& atlas, int page, Entry& e) {
    const AtlasPage& src = atlas.pages()[static_cast<size_t>(page)];
    const int rows = picture_rows(src, e.drawn_straight);
    if (e.texture && e.version == src.version && e.texture->height() == rows) {
        return e.texture.get();
    }
    // One picture for every page, written anew: a fresh one per upload costs
    // more in clearing and page faults than the copy itself.
    paint(src, rows, scratch_);
    if (e.texture && e.texture->width() == src.width && e.texture->height() == rows) {
        e.texture->update(scratch_);  // keeps its place in the atlas
    } else {
        e.texture = Texture::from_image(scratch_);
    }
    if (e.texture) {
        // Drawn from the atlas, the page comes back from its coverage when
        // it must be copied anew.
        e.texture->set_source([&atlas, page, rows]() -> std::optional<Image> {
            Image picture;
            paint(atlas.pages()[static_cast<size_t>(page)], rows, picture);
            return picture;
        });
    }
    e.version = src.version;
    return e.texture.get();
}

}  // namespace engine
