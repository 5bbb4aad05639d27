#include "engine/render/GlyphPages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    // One picture for every page, written anew: a fresh one per upload costs
    // more in clearing and page faults than the copy itself.
    if (scratch_.width() != src.width || scratch_.height() != src.height) {
        scratch_ = Image(src.width, src.height);
    }
    // White with the coverage as alpha, a whole pixel at a time.
    std::uint8_t* rgba = scratch_.pixels().data();
    const size_t count = scratch_.pixels().size() / 4;
    const size_t n = std::min(src.pixels.size(), count);
    for (size_t i = 0; i < count; ++i) {
        const std::uint8_t pixel[4] = {255, 255, 255, i < n ? src.pixels[i] : std::uint8_t{0}};
        std::memcpy(rgba + i * 4, pixel, 4);
    }
    if (entry.texture && entry.texture->width() == src.width &&
        entry.texture->height() == src.height) {
        entry.texture->update(scratch_);
    } else {
        entry.texture = Texture::from_image(scratch_);
    }
    entry.version = src.version;
    return entry.texture.get();
}

}  // namespace engine
