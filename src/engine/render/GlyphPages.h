#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class GlyphAtlas;

// Textures of glyph atlas pages (white, coverage as alpha), uploaded again
// only when a page changed. A page drawn from the renderer's atlas lets its
// own pixels go while its copy there is current; they are painted again from
// the page's coverage when the copy must be. Main thread, GL context current.
class GlyphPages final {
public:
    // Null when the page does not exist or no texture can be made.
    const Texture* texture(const GlyphAtlas& atlas, int page);
    // Where the page is drawn from: its copy in `packer`, or its own texture
    // when `packer` is null or does not take it. Empty when there is no page.
    TextureAtlas::Place place(const GlyphAtlas& atlas, int page, TextureAtlas* packer);
    void clear() {
        pages_.clear();
        scratch_ = Image();
    }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t version = 0;
        // Drawn straight (by a material) at least once: kept for good, so
        // such a page is not uploaded anew every frame.
        bool drawn_straight = false;
    };
    Entry* entry(const GlyphAtlas& atlas, int page);
    const Texture* upload(const GlyphAtlas& atlas, int page, Entry& entry);

    std::map<std::pair<const GlyphAtlas*, int>, Entry> pages_;
    Image scratch_;
};

}  // namespace engine
