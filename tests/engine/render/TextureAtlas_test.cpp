#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include "GlTestContext.h"

namespace engine::test {
namespace {

struct TextureAtlasTest : GlTest {};

// Where a place lies on its page, in pixels.
struct Span {
    float x0, y0, x1, y1;
};

Span span(const TextureAtlas::Place& p) {
    const float n = TextureAtlas::kPageSize;
    return {p.u0 * n, p.v0 * n, (p.u0 + p.su) * n, (p.v0 + p.sv) * n};
}

bool overlap(Span a, Span b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST_F(TextureAtlasTest, APictureThatGrowsIsPlacedAnewInsteadOfOverAnother) {
    TextureAtlas atlas;
    auto grows = Texture::from_image(Image(10, 10, Pixel{255, 0, 0, 255}));
    auto neighbour = Texture::from_image(Image(10, 10, Pixel{0, 255, 0, 255}));
    ASSERT_TRUE(grows && neighbour);
    atlas.place(*grows);
    const auto next_to_it = atlas.place(*neighbour);
    ASSERT_EQ(next_to_it.texture, atlas.place(*grows).texture);  // both packed on one page

    // Glyph pages grow like this when their font needs more room.
    grows->update(Image(40, 40, Pixel{0, 0, 255, 255}));
    const auto grown = atlas.place(*grows);

    EXPECT_FLOAT_EQ(span(grown).x1 - span(grown).x0, 40.0f);
    EXPECT_FALSE(overlap(span(grown), span(next_to_it)));
    EXPECT_FALSE(overlap(span(grown), span(atlas.place(*neighbour))));
}

}  // namespace
}  // namespace engine::test
