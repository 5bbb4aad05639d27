#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace engine {

// Where one rasterised glyph sits in an atlas page, and how it sits on the
// pen position: `left` and `top` are FreeType's bitmap bearings (top is
// measured upward from the baseline).
struct AtlasGlyph {
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;

    bool blank() const { return width <= 0 || height <= 0; }
};

// One page of 8-bit coverage. Glyph positions are measured against the
// page's full `width` x `height`, but only its top `rows` hold pixels: most
// pages carry a line or two of glyphs, and a whole page per font size would
// cost every upload and atlas copy eight times as much. `version` grows with
// every change, so the renderer re-uploads a page only when it changed.
struct AtlasPage {
    int width = 0;
    int height = 0;
    int rows = 0;
    std::vector<std::uint8_t> pixels;  // width x rows
    std::uint64_t version = 0;
};

// Glyph bitmaps of one font at one size (and one outline width), packed
// into pages shelf by shelf. Knows nothing of FreeType: the font hands it
// finished bitmaps. Main thread only.
class GlyphAtlas final {
public:
    struct Key {
        int face = 0;
        std::uint32_t glyph = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    static constexpr int kPageSize = 512;
    // Empty space kept around each glyph so bilinear filtering never
    // samples a neighbour.
    static constexpr int kPadding = 1;

    explicit GlyphAtlas(int page_size = kPageSize);

    std::optional<AtlasGlyph> find(Key key) const;
    // Copies a `width` x `height` coverage bitmap (rows `pitch` bytes apart)
    // into a page. A blank or oversized bitmap is stored without pixels.
    AtlasGlyph insert(Key key, int width, int height, int pitch, const std::uint8_t* coverage,
                      int left, int top);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    // Sum of all page versions: changes whenever any page changed.
    std::uint64_t version() const { return version_; }
    int glyph_count() const { return static_cast<int>(glyphs_.size()); }

private:
    bool place(int width, int height, int& page, int& x, int& y);
    void grow_rows(AtlasPage& page, int needed) const;

    int page_size_;
    std::vector<AtlasPage> pages_;
    // The open shelf of the last page: its top, height and next free x.
    int shelf_y_ = 0;
    int shelf_height_ = 0;
    int shelf_x_ = 0;
    std::uint64_t version_ = 0;
    std::map<Key, AtlasGlyph> glyphs_;
};

}  // namespace engine
