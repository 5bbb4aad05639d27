#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

struct AtlasPage;
class GlyphAtlas;

// Glyph atlas pages on the GPU (white, coverage as alpha), uploaded again
// only when a page changed: straight into the renderer's atlas where they
// fit, as textures of their own only where one is asked for. Main thread,
// GL context current.
class GlyphPages final {
public:
    // Where the page lies in `packed`; none when the page does not exist or
    // the atlas has no room for it.
    std::optional<TextureAtlas::Place> place(TextureAtlas& packed, const GlyphAtlas& atlas,
                                             int page);
    // Null when the page does not exist or no texture can be made.
    const Texture* texture(const GlyphAtlas& atlas, int page);
    // Pages that have a texture of their own.
    std::size_t texture_count() const;
    void clear() { pages_.clear(); }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t version = 0;
        // The copy in the renderer's atlas and the page version it holds.
        AtlasCopy packed;
        std::uint64_t packed_version = 0;
    };
    std::map<std::pair<const GlyphAtlas*, int>, Entry> pages_;
};

}  // namespace engine
