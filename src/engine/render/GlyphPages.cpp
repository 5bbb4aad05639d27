#include "engine/render/GlyphPages.h"

#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

Image coverage_picture(const AtlasPage& src) {
    Image image(src.width, src.height, Pixel{255, 255, 255, 0});
    auto& rgba = image.pixels();
    for (size_t i = 0; i < src.pixels.size() && i * 4 + 3 < rgba.size(); ++i) {
        rgba[i * 4 + 3] = src.pixels[i];
    }
    return image;
}

}  // namespace

std::optional<TextureAtlas::Place> GlyphPages::place(TextureAtlas& packed, const GlyphAtlas& atlas,
                                                     int page) {
    const auto& pages = atlas.pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return std::nullopt;
    }
    const AtlasPage& src = pages[static_cast<size_t>(page)];
    Entry& entry = pages_[{&atlas, page}];
    std::optional<TextureAtlas::Place> placed = packed.place_pixels(
        entry.packed, src.width, src.height, entry.packed_version != src.version,
        [&src] { return coverage_picture(src); });
    if (placed) {
        entry.packed_version = src.version;
    }
    return placed;
}

const Texture* GlyphPages::texture(const GlyphAtlas& atlas, int page) {
    const auto& pages = atlas.pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    const AtlasPage& src = pages[static_cast<size_t>(page)];
    Entry& entry = pages_[{&atlas, page}];
    if (entry.texture && entry.version == src.version) {
        return entry.texture.get();
    }
    Image image = coverage_picture(src);
    if (entry.texture && entry.texture->width() == src.width &&
        entry.texture->height() == src.height) {
        entry.texture->update(image);
    } else {
        entry.texture = Texture::from_image(image);
    }
    entry.version = src.version;
    return entry.texture.get();
}

std::size_t GlyphPages::texture_count() const {
    std::size_t n = 0;
    for (const auto& [key, entry] : pages_) {
        n += entry.texture ? 1 : 0;
    }
    return n;
}

}  // namespace engine
