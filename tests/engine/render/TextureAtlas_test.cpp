/*
 * Packs textures onto shared pages on a real GL context and reads pixels back from the page to
 * prove that the right picture is there. A place names the texture to draw from and the picture's
 * part of it, either a shared page or, when there is no room, the picture's own texture. Growing
 * and emptying a page take effect in begin_frame, so places must be asked for again after it. The
 * later tests follow a picture's pixels in memory: they are released after packing if a source can
 * supply them again.
 */
#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <optional>
#include <vector>

#include "GlTestContext.h"
#include "engine/io/Log.h"

namespace engine::test {
namespace {

struct TextureAtlasTest : GlTest {};

// Where a place lies on its page, in pixels.
struct Span {
    float x0, y0, x1, y1;
};

// Turns the normalised origin and size into pixels. Pixels stay comparable when a page grows,
// while the same spot gets a smaller v on a taller page.
Span span(const TextureAtlas::Place& p) {
    const auto w = static_cast<float>(p.texture->width());
    const auto h = static_cast<float>(p.texture->height());
    return {p.u0 * w, p.v0 * h, (p.u0 + p.su) * w, (p.v0 + p.sv) * h};
}

// The pixel a place's picture has at its top left corner, read from its page.
Pixel first_pixel(const TextureAtlas::Place& p) {
    // A texture cannot be read directly with glReadPixels, so it is attached to a temporary
    // framebuffer. The page's id is taken here, not the picture's, whose own id() can make it load
    // its pixels again.
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           p.texture->id(), 0);
    const Span at = span(p);
    std::uint8_t rgba[4] = {};
    glReadPixels(static_cast<int>(at.x0), static_cast<int>(at.y0), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Strict comparisons, so places that merely touch do not overlap.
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

TEST_F(TextureAtlasTest, AFullPageGrowsAtTheNextFrameAndShrinksBackWhenEmptied) {
    TextureAtlas atlas;
    // Four a row across the page, as many rows as the first height holds.
    const int fit = 4 * (TextureAtlas::kFirstPageHeight / 502);
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i <= fit; ++i) {
        // The red value identifies a picture: 10, 30, 50 and so on. It fits a byte up to i = 12,
        // which gives 250; with more pictures it would wrap and the comparisons below would fail.
        const auto shade = static_cast<std::uint8_t>(20 * i + 10);
        pictures.push_back(Texture::from_image(Image(500, 500, Pixel{shade, 0, 255, 255})));
        ASSERT_TRUE(pictures.back());
    }
    const Texture& last = *pictures.back();
    std::vector<Span> first;
    for (int i = 0; i < fit; ++i) {
        const TextureAtlas::Place placed = atlas.place(*pictures[static_cast<size_t>(i)]);
        // Being given its own texture back would mean that the picture was not packed.
        ASSERT_NE(placed.texture, pictures[static_cast<size_t>(i)].get());
        EXPECT_EQ(placed.texture->height(), TextureAtlas::kFirstPageHeight);
        first.push_back(span(placed));
    }
    // No room left: drawn from its own picture this frame.
    EXPECT_EQ(atlas.place(last).texture, &last);

    atlas.begin_frame();
    const TextureAtlas::Place grown = atlas.place(*pictures[0]);
    EXPECT_GT(grown.texture->height(), TextureAtlas::kFirstPageHeight);
    EXPECT_EQ(atlas.page_count(), 1);
    for (int i = 0; i < fit; ++i) {
        const TextureAtlas::Place now = atlas.place(*pictures[static_cast<size_t>(i)]);
        // Growing keeps each picture on its row, and the next check shows that its pixels came
        // along.
        EXPECT_EQ(span(now).y0, first[static_cast<size_t>(i)].y0) << i;
        EXPECT_EQ(first_pixel(now).r, 20 * i + 10) << i;
    }
    const TextureAtlas::Place after = atlas.place(last);
    EXPECT_EQ(after.texture, grown.texture);
    EXPECT_EQ(first_pixel(after).r, 20 * fit + 10);

    // This only marks the page; the emptying happens in begin_frame.
    atlas.empty_at_next_frame();
    atlas.begin_frame();
    const TextureAtlas::Place again = atlas.place(last);
    EXPECT_EQ(again.texture->height(), TextureAtlas::kFirstPageHeight);
    EXPECT_EQ(span(again).y0, 1.0f);  // the first place of an empty page
    EXPECT_EQ(first_pixel(again).r, 20 * fit + 10);
}

TEST_F(TextureAtlasTest, APackedPictureFromAFileLetsItsPixelsGoAndReadsThemAgainWhenCopiedAnew) {
    TextureAtlas atlas;
    const Image red(40, 30, Pixel{200, 0, 0, 255});
    int reads = 0;
    auto picture = Texture::from_image(red);
    ASSERT_TRUE(picture);
    // Counts how often the pixels are fetched again. Setting the source does not itself read.
    picture->set_source([&] {
        ++reads;
        return std::optional<Image>(red);
    });
    // The first place copies the picture from memory, so no read is needed, and then frees those
    // pixels.
    EXPECT_EQ(first_pixel(atlas.place(*picture)).r, 200);
    EXPECT_FALSE(picture->holds_pixels());
    EXPECT_EQ(picture->width(), 40);

    atlas.empty_at_next_frame();
    atlas.begin_frame();
    // The emptied page has lost its copy, so packing anew must go through the source once.
    EXPECT_EQ(first_pixel(atlas.place(*picture)).r, 200);
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(picture->holds_pixels());

    // Bound straight (as a material does): the pixels stay from then on.
    (void)picture->id();
    EXPECT_EQ(reads, 2);
    atlas.empty_at_next_frame();
    atlas.begin_frame();
    atlas.place(*picture);
    EXPECT_TRUE(picture->holds_pixels());

    // Painted on: no longer the file's pixels, so they stay too.
    auto painted = Texture::from_image(red);
    // The source still returns red. Freeing the green pixels would bring back the wrong picture
    // later.
    painted->set_source([&] { return std::optional<Image>(red); });
    painted->update(Image(40, 30, Pixel{0, 200, 0, 255}));
    atlas.place(*painted);
    EXPECT_TRUE(painted->holds_pixels());
}

TEST_F(TextureAtlasTest, APictureWhoseFileIsGoneIsDrawnEmptyAndSaysSo) {
    TextureAtlas atlas;
    auto picture = Texture::from_image(Image(20, 20, Pixel{200, 0, 0, 255}));
    ASSERT_TRUE(picture);
    picture->set_source([] { return std::optional<Image>(); });
    atlas.place(*picture);
    // Without this the picture would be packed from memory and the failing source never asked.
    ASSERT_FALSE(picture->holds_pixels());

    // Starts before the frame in which the read fails, so that the warning is caught.
    LogCapture log;
    atlas.empty_at_next_frame();
    atlas.begin_frame();
    EXPECT_EQ(first_pixel(atlas.place(*picture)).a, 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "could not be read again"));
    EXPECT_TRUE(picture->holds_pixels());
}

}  // namespace
}  // namespace engine::test
