/*
 * Checks how glyph bitmaps are packed into atlas pages: that they stay apart, that pages are added
 * and their pixel rows grow on demand, and that glyphs without usable pixels still count. Each
 * bitmap is filled with its own value, so reading a pixel back shows whether its glyph survived
 * later inserts.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The comparisons are strict, so rectangles that merely touch do not overlap: one at x 0 with
// width 10 and one at x 10 are apart.
bool overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(GlyphAtlas, PacksWithoutOverlapAndOpensPagesWhenFull) {
    GlyphAtlas atlas(128);
    std::vector<AtlasGlyph> placed;
    std::uint64_t version = atlas.version();
    // Widths run from 10 to 39 and heights from 12 to 32. Together the glyphs cover 21890 pixels
    // against 16384 on a 128 px page, so a second page is unavoidable.
    for (std::uint32_t id = 0; id < 40; ++id) {
        const int w = 10 + static_cast<int>(id * 7 % 30);
        const int h = 12 + static_cast<int>(id * 5 % 25);
        std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(w) * h,
                                         static_cast<std::uint8_t>(id + 1));
        placed.push_back(atlas.insert({0, id}, w, h, w, bitmap.data(), 1, h));
        EXPECT_GT(atlas.version(), version);
        version = atlas.version();
    }
    EXPECT_GT(atlas.pages().size(), 1u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& g = placed[i];
        ASSERT_GE(g.x, 0);
        ASSERT_LE(g.x + g.width, 128);
        ASSERT_LE(g.y + g.height, 128);
        const AtlasPage& page = atlas.pages()[g.page];
        // Checked after all inserts, so a later glyph written over this corner would show.
        EXPECT_EQ(page.pixels[static_cast<std::size_t>(g.y) * page.width + g.x], i + 1);
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(overlap(g, placed[j])) << i << " overlaps " << j;
        }
    }
    // A glyph is found by both parts of its key: the same id under another first number is a miss.
    EXPECT_EQ(atlas.find({0, 3})->x, placed[3].x);
    EXPECT_FALSE(atlas.find({1, 3}));
}

TEST(GlyphAtlas, APageHoldsOnlyTheRowsItsShelvesReach) {
    GlyphAtlas atlas(256);
    std::vector<std::uint8_t> glyph(20 * 20, 9);
    atlas.insert({0, 1}, 20, 20, 20, glyph.data(), 0, 20);
    const AtlasPage& page = atlas.pages().at(0);
    EXPECT_EQ(page.width, 256);
    EXPECT_EQ(page.height, 256);
    EXPECT_EQ(page.rows, 32);
    EXPECT_EQ(page.pixels.size(), 256u * 32u);
    // Enough glyphs for several shelves: the rows follow, doubling, up to the page.
    std::vector<std::pair<AtlasGlyph, std::uint8_t>> placed;
    for (std::uint32_t id = 2; id <= 30; ++id) {
        auto ink = static_cast<std::uint8_t>(id);
        std::vector<std::uint8_t> bitmap(20 * 20, ink);
        placed.emplace_back(atlas.insert({0, id}, 20, 20, 20, bitmap.data(), 0, 20), ink);
        const AtlasPage& now = atlas.pages().at(0);
        ASSERT_LE(placed.back().first.y + 20, now.rows);
        ASSERT_EQ(now.pixels.size(), static_cast<std::size_t>(now.width) * now.rows);
    }
    // From 32 rows through 64 to 128, still half of the page's nominal 256.
    EXPECT_EQ(atlas.pages().at(0).rows, 128);
    // Growing kept every glyph's pixels where it was put.
    for (const auto& [g, ink] : placed) {
        const AtlasPage& p = atlas.pages().at(static_cast<std::size_t>(g.page));
        // The far corner of the 20 px square, at offset 19 both ways, also catches rows that were
        // moved wrongly while growing.
        EXPECT_EQ(p.pixels[static_cast<std::size_t>(g.y + 19) * p.width + g.x + 19], ink);
    }
}

TEST(GlyphAtlas, BlankAndOversizedGlyphsTakeNoSpace) {
    GlyphAtlas atlas(64);
    std::vector<std::uint8_t> big(100 * 100, 255);
    // No bitmap is needed for an empty glyph. The 100 px one cannot fit a 64 px page; it too comes
    // back blank, yet both are counted.
    EXPECT_TRUE(atlas.insert({0, 1}, 0, 0, 0, nullptr, 0, 0).blank());
    EXPECT_TRUE(atlas.insert({0, 2}, 100, 100, 100, big.data(), 0, 0).blank());
    EXPECT_TRUE(atlas.pages().empty());
    EXPECT_EQ(atlas.glyph_count(), 2);
}

}  // namespace
}  // namespace engine
