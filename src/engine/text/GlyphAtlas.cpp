/*
 * Packs glyph bitmaps left to right on shelves, and shelves top to bottom on pages. An insert
 * first reserves a padded cell, which may open a shelf or page and add pixel rows, then copies the
 * coverage in and raises the version counters. Only the last page takes new glyphs.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas::GlyphAtlas(int page_size) : page_size_(std::max(16, page_size)) {}

std::optional<AtlasGlyph> GlyphAtlas::find(Key key) const {
    const auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Reserves a cell and returns the glyph's corner inside its padding. A 10 x 12 glyph takes a 12 x
// 14 cell, so the first lands at (1, 1) and the next cell starts at x = 12. An oversized glyph is
// refused before any shelf state changes.
bool GlyphAtlas::place(int width, int height, int& page, int& x, int& y) {
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    if (w > page_size_ || h > page_size_) {
        return false;
    }
    if (pages_.empty() || shelf_x_ + w > page_size_) {
        // Close the shelf and open a new one below it.
        shelf_y_ += shelf_height_;
        shelf_height_ = 0;
        shelf_x_ = 0;
    }
    if (pages_.empty() || shelf_y_ + h > page_size_) {
        AtlasPage fresh;
        fresh.width = page_size_;
        fresh.height = page_size_;
        pages_.push_back(std::move(fresh));
        shelf_y_ = 0;
        shelf_height_ = 0;
        shelf_x_ = 0;
    }
    page = static_cast<int>(pages_.size()) - 1;
    grow_rows(pages_.back(), shelf_y_ + h);
    x = shelf_x_ + kPadding;
    y = shelf_y_ + kPadding;
    shelf_x_ += w;
    shelf_height_ = std::max(shelf_height_, h);
    return true;
}

void GlyphAtlas::grow_rows(AtlasPage& page, int needed) const {
    if (needed <= page.rows) {
        return;
    }
    // Doubling keeps the renderer's copies of a filling page few.
    constexpr int kStep = 32;
    // Needing 14 rows gives 32; needing 70 when there are 64 gives 128, not 96.
    const int rounded = (needed + kStep - 1) / kStep * kStep;
    page.rows = std::min(page.height, std::max(rounded, 2 * page.rows));
    // The width never changes, so existing rows keep their offsets and the new ones start at zero
    // coverage.
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.rows, 0);
}

AtlasGlyph GlyphAtlas::insert(Key key, int width, int height, int pitch,
                              const std::uint8_t* coverage, int left, int top) {
    AtlasGlyph glyph;
    glyph.left = left;
    glyph.top = top;
    if (width > 0 && height > 0 && coverage && place(width, height, glyph.page, glyph.x, glyph.y)) {
        glyph.width = width;
        glyph.height = height;
        AtlasPage& page = pages_[glyph.page];
        for (int row = 0; row < height; ++row) {
            std::memcpy(
                &page.pixels[static_cast<std::size_t>(glyph.y + row) * page.width + glyph.x],
                coverage + static_cast<std::ptrdiff_t>(row) * pitch, width);
        }
        ++page.version;
        ++version_;
    }
    // Glyphs without pixels are stored as well, with page -1 and their bearings, so find() can
    // answer for them.
    glyphs_[key] = glyph;
    return glyph;
}

}  // namespace engine
