#include "engine/render/GlyphPages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

}  // namespace

TextureAtlas::Place GlyphPages::place(const GlyphAtlas& atlas, int page, TextureAtlas* packer) {
    if (packer == nullptr) {
        const Texture* own = texture(atlas, page);
        return own != nullptr ? TextureAtlas::Place{own} : TextureAtlas::Place{};
    }
    Entry* e = entry(atlas, page);
    if (e == nullptr) {
        return {};
    }
    const AtlasPage& src = atlas.pages()[static_cast<size_t>(page)];
    const int rows = picture_rows(src, e->drawn_straight);
    if (!e->texture && e->copy && e->version == src.version) {
        if (auto kept = packer->kept(*e->copy, src.width, rows)) {
            return over_whole_page(*kept, src, rows);
        }
    }
    const Texture* own = upload(atlas, page, *e);
    if (own == nullptr) {
        return {};
    }
    const TextureAtlas::Place placed = over_whole_page(packer->place(*own), src, own->height());
    if (placed.texture != own && !e->drawn_straight) {
        // The copy is made: the driver finishes it before the texture goes.
        e->copy = own->atlas_copy();
        e->texture.reset();
    }
    return placed;
}

const Texture* GlyphPages::upload(const GlyphAtlas& atlas, int page, Entry& e) {
    const AtlasPage& src = atlas.pages()[static_cast<size_t>(page)];
    const int rows = picture_rows(src, e.drawn_straight);
    if (e.texture && e.version == src.version && e.texture->height() == rows) {
        return e.texture.get();
    }
    // One picture for every page, written anew: a fresh one per upload costs
    // more in clearing and page faults than the copy itself.
    if (scratch_.width() != src.width || scratch_.height() != rows) {
        scratch_ = Image(src.width, rows);
    }
    // White with the coverage as alpha, a whole pixel at a time.
    std::uint8_t* rgba = scratch_.pixels().data();
    const size_t count = scratch_.pixels().size() / 4;
    const size_t n = std::min(src.pixels.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t pixel[4] = {255, 255, 255, i < n ? src.pixels[i] : std::uint8_t{0}};
        std::memcpy(rgba + i * 4, pixel, 4);
    }
    if (e.texture && e.texture->width() == src.width && e.texture->height() == rows) {
        e.texture->update(scratch_);
    } else {
        e.texture = Texture::from_image(scratch_);
        if (e.texture && e.copy) {
            // Its old place is reused when the size still fits; the copy is
            // stale either way.
            e.copy->version = e.texture->version() + 1;
            e.texture->atlas_copy() = std::move(e.copy);
        }
    }
    e.copy.reset();
    e.version = src.version;
    return e.texture.get();
}

}  // namespace engine
