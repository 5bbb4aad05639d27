/*
 * Checks WebP decoding, mostly by way of ImageCodec, so that recognising the format and passing it
 * on are covered too. Test files are made in memory with libwebp's own encoder, lossless where
 * pixels are compared exactly and lossy otherwise. Damaged or too large input must give no image
 * and a warning.
 */
#include "engine/image/WebpDecoder.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

// Alpha falls with x but stays well above zero at the widths used here (255 - 22 * 3 = 189). That
// matters because the lossless encoder may change the colour of fully transparent pixels, which
// would spoil an exact comparison.
Image pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.set_pixel(
                x, y,
                Pixel{static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 11),
                      static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x * 3)});
    return image;
}

// The stride is width * 4, since rows follow each other without padding. libwebp allocates the
// output, so the bytes are copied and the buffer goes back through WebPFree().
std::vector<std::uint8_t> encode(const Image& image, bool lossless) {
    std::uint8_t* out = nullptr;
    const std::size_t size = lossless
                                 ? WebPEncodeLosslessRGBA(image.data(), image.width(),
                                                          image.height(), image.width() * 4, &out)
                                 : WebPEncodeRGBA(image.data(), image.width(), image.height(),
                                                  image.width() * 4, 80.0f, &out);
    std::vector<std::uint8_t> bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

TEST(WebpDecoder, LosslessFileKeepsEveryPixelAndAlphaThroughTheCodec) {
    const Image original = pattern(23, 17);
    glimmaro::test::TempDir dir;
    const auto path = dir.path() / "logo.webp";
    ASSERT_TRUE(write_bytes_atomic(path, encode(original, true)));

    const auto image = ImageCodec::load_file(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 23);
    EXPECT_EQ(image->height(), 17);
    EXPECT_EQ(image->pixels(), original.pixels());
}

TEST(WebpDecoder, LossyFileDecodesToItsSize) {
    const auto bytes = encode(Image(40, 30, Pixel{200, 40, 30, 255}), false);
    EXPECT_EQ(ImageCodec::detect(bytes), ImageCodec::Format::Webp);
    const auto image = ImageCodec::decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 40);
    // Lossy coding shifts colours slightly, so red is compared with a tolerance, in the middle of
    // the flat picture.
    EXPECT_NEAR(image->get_pixel(20, 15).r, 200, 8);
}

TEST(WebpDecoder, BrokenOrOversizedInputGivesNothingAndALogLine) {
    const auto good = encode(pattern(16, 16), true);
    // Twelve bytes hold just the RIFF tag, the size and the WEBP tag.
    std::vector<std::uint8_t> riff_only(good.begin(), good.begin() + 12);
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::uint8_t> garbage = riff_only;
    // Keeps the valid first 12 bytes and fills up to 64 with a value that forms no proper chunk.
    garbage.resize(64, 0xab);
    for (const auto* bytes : {&riff_only, &cut, &garbage}) {
        LogCapture log;
        // The start still counts as WebP in all three cases, so the refusal has to come from
        // decoding and not from an unknown format.
        EXPECT_TRUE(WebpDecoder::erkennt(*bytes));
        EXPECT_FALSE(ImageCodec::decode(*bytes));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "WebP"));
    }
    LogCapture log;
    // The file is intact; it is refused only because its 16 pixels a side exceed the limit of 8
    // passed here.
    EXPECT_FALSE(WebpDecoder::decode(good, 8));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "too large"));
}

}  // namespace
}  // namespace engine
