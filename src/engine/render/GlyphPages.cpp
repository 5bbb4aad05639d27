#include "engine/render/GlyphPages.h"

#include "engine/text/GlyphAtlas.h"

namespace engine {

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
    Image image(src.width, src.height, Pixel{255, 255, 255, 0});
    auto& rgba = image.pixels();
    for (size_t i = 0; i < src.pixels.size() && i * 4 + 3 < rgba.size(); ++i) {
        rgba[i * 4 + 3] = src.pixels[i];
    }
    if (entry.texture && entry.texture->width() == src.width &&
        entry.texture->height() == src.height) {
        entry.texture->update(image);
    } else {
        entry.texture = Texture::from_image(image);
    }
    entry.version = src.version;
    return entry.texture.get();
}

}  // namespace engine
