/*
 * Checks the pixel container at its edges: access outside the picture, impossible sizes, clipped
 * copies and premultiplied alpha. Bad coordinates are ignored or read as a default Pixel, and bad
 * sizes give an empty image.
 */
#include "engine/image/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST(Image, OutOfRangeAccessIsHarmless) {
    Image image(3, 2, kRed);
    image.set_pixel(-1, 0, kBlue);
    image.set_pixel(3, 1, kBlue);
    image.set_pixel(0, 2, kBlue);
    EXPECT_EQ(image.get_pixel(2, 1), kRed);
    EXPECT_EQ(image.get_pixel(3, 0), Pixel{});
    EXPECT_EQ(image.get_pixel(0, -1), Pixel{});
}

TEST(Image, RejectsMismatchedOrAbsurdSizes) {
    // 2 x 2 pixels of four bytes need exactly 16, so 15 are refused.
    EXPECT_TRUE(Image(2, 2, std::vector<std::uint8_t>(15)).empty());
    EXPECT_TRUE(Image(-4, 2).empty());
    // 2^30 pixels would take 2^32 bytes, more than 32 bits can count.
    EXPECT_TRUE(Image(1 << 15, 1 << 15).empty());
    EXPECT_FALSE(Image(2, 2, std::vector<std::uint8_t>(16)).empty());
}

TEST(Image, RegionAndBlitClipToTheImage) {
    Image image(4, 4, kRed);
    image.set_pixel(3, 3, kBlue);

    const Image corner = image.region(2, 2, 10, 10);
    ASSERT_EQ(corner.width(), 2);
    ASSERT_EQ(corner.height(), 2);
    // The region starts at (2, 2), so the blue pixel moves from (3, 3) to (1, 1).
    EXPECT_EQ(corner.get_pixel(1, 1), kBlue);
    EXPECT_TRUE(image.region(5, 0, 2, 2).empty());

    Image canvas(3, 3);
    canvas.blit(image, -2, -2);  // only the bottom-right 2x2 of `image` lands
    EXPECT_EQ(canvas.get_pixel(1, 1), kBlue);
    EXPECT_EQ(canvas.get_pixel(0, 0), kRed);
    EXPECT_EQ(canvas.get_pixel(2, 2), Pixel{});
    canvas.blit(image, 2, 2);
    EXPECT_EQ(canvas.get_pixel(2, 2), kRed);
}

TEST(Image, PremultiplyScalesColourByAlpha) {
    Image image(1, 1, Pixel{200, 100, 255, 128});
    // 200 * 128 / 255 = 100.4 becomes 100, and 255 becomes the alpha itself.
    EXPECT_EQ(image.premultiplied().get_pixel(0, 0), (Pixel{100, 50, 128, 128}));
    EXPECT_EQ(image.get_pixel(0, 0), (Pixel{200, 100, 255, 128}));
}

}  // namespace
}  // namespace engine
