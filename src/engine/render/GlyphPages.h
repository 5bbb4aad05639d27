#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/image/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphAtlas;

// Textures of glyph atlas pages (white, coverage as alpha), uploaded again
// only when a page changed. Main thread, GL context current.
class GlyphPages final {
public:
    // Null when the page does not exist or no texture can be made.
    const Texture* texture(const GlyphAtlas& atlas, int page);
    void clear() {
        pages_.clear();
        scratch_ = Image();
    }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t version = 0;
    };
    std::map<std::pair<const GlyphAtlas*, int>, Entry> pages_;
    Image scratch_;
};

}  // namespace engine
