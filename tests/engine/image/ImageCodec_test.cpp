/*
 * Checks encoding, decoding and format detection for PNG and JPEG, with most effort on input that
 * must be refused. Pictures come from two generators, one with varied pixels for exact comparison
 * and one with flat areas for lossy coding. Valid files are encoded in memory, then cut or given a
 * false header, and decode() has to answer with no image and a warning.
 */
#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>

#include "engine/image/LanczosScaler.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

// The channels, alpha included, follow different formulas, so swapped channels or axes show up.
// The casts wrap at 256: x = 63 gives 441, stored as 185.
Image pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.set_pixel(
                x, y,
                Pixel{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                      static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>((x + y) * 5)});
        }
    }
    return image;
}

// Four flat quadrants, so colours survive scaling and lossy coding.
Image quadrants(int width, int height) {
    Image image(width, height);
    const Pixel colours[4] = {
        {220, 40, 30, 255}, {30, 200, 60, 255}, {20, 60, 210, 255}, {240, 230, 40, 255}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each integer division yields 0 or 1, and together they form an index from 0 to 3. In
            // a 1600 x 900 picture the point (1500, 100) gives 0 * 2 + 3000 / 1600 = 1, the second
            // colour.
            image.set_pixel(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
        }
    }
    return image;
}

// Alpha is left out, since JPEG does not store it.
void expect_near(Pixel got, Pixel want, int tolerance) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndAlpha) {
    glimmaro::test::TempDir dir;
    const Image original = pattern(37, 21);
    const auto path = dir.path() / "round.png";
    ASSERT_TRUE(ImageCodec::save_png(original, path));

    const std::optional<Image> loaded = ImageCodec::load_file(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 37);
    EXPECT_EQ(loaded->height(), 21);
    EXPECT_EQ(loaded->pixels(), original.pixels());
}

TEST(ImageCodec, WidePhotoIsScaledEncodedAndDecodedAgain) {
    const Image photo = quadrants(1600, 900);
    // The height follows the width: 900 * 1280 / 1600 = 720.
    const Image stored = LanczosScaler::resize_to_width(photo, 1280);
    const std::vector<std::uint8_t> jpeg = ImageCodec::encode_jpeg(stored, 0.86);
    ASSERT_EQ(ImageCodec::detect(jpeg), ImageCodec::Format::Jpeg);

    const std::optional<Image> decoded = ImageCodec::decode(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 1280);
    EXPECT_EQ(decoded->height(), 720);
    expect_near(decoded->get_pixel(100, 100), photo.get_pixel(100, 100), 8);
    // Both points lie 100 pixels from the right edge (1280 - 1180 and 1600 - 1500). All samples
    // are taken well away from the quadrant borders, where scaling and JPEG blur the colours.
    expect_near(decoded->get_pixel(1180, 100), photo.get_pixel(1500, 100), 8);
    expect_near(decoded->get_pixel(100, 620), photo.get_pixel(100, 800), 8);
    expect_near(decoded->get_pixel(1180, 620), photo.get_pixel(1500, 800), 8);
    // Decoding a JPEG has to fill in full opacity itself. This point is where the four quadrants
    // meet, so its colour is not checked.
    EXPECT_EQ(decoded->get_pixel(640, 360).a, 255);
}

TEST(ImageCodec, HigherQualityGivesLargerFiles) {
    const Image image = pattern(64, 64);
    // The busy pattern matters here: flat areas would compress to nearly the same size at either
    // quality.
    EXPECT_LT(ImageCodec::encode_jpeg(image, 0.3).size(),
              ImageCodec::encode_jpeg(image, 0.95).size());
}

TEST(ImageCodec, QualityMapsToWholePercent) {
    // The result stays within 1 to 100: zero, negative values and NaN all end at 1, and anything
    // above 1.0 ends at 100.
    const std::pair<double, int> cases[] = {{0.86, 86}, {1.0, 100}, {0.0, 1},
                                            {-2.0, 1},  {7.0, 100}, {std::nan(""), 1}};
    for (const auto& [quality, expected] : cases) {
        EXPECT_EQ(ImageCodec::jpeg_quality(quality), expected) << quality;
    }
}

// Writes the lowest `size` bytes of v, highest first, as PNG and JPEG headers expect: 16384 in
// four bytes becomes 00 00 40 00. The vector is not grown, so `at + size` must lie within it.
void put_be(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * (size - 1 - i)));
}

// The same PNG with other sizes in its header, its checksum made right.
std::vector<std::uint8_t> png_claiming(std::vector<std::uint8_t> png, std::uint32_t w,
                                       std::uint32_t h) {
    put_be(png, 16, w, 4);
    put_be(png, 20, h, 4);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and
    // follows them at 29. It has to be computed after both sizes are written; otherwise the file
    // would be refused for its checksum and the size check would go untested.
    put_be(png, 29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)), 4);
    return png;
}

std::vector<std::uint8_t> jpeg_claiming(std::vector<std::uint8_t> jpeg, std::uint32_t w,
                                        std::uint32_t h) {
    // Searches from behind the two-byte start marker for the baseline frame header, ff c0. After
    // the marker come two length bytes and one for precision, so the height is at +5 and the width
    // at +7, height first. The loop bound keeps the last byte written, i + 8, inside the file.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            put_be(jpeg, i + 5, h, 2);
            put_be(jpeg, i + 7, w, 2);
            return jpeg;
        }
    }
    // Without this failure an unchanged file would go back to the caller, and the test would no
    // longer be about false sizes.
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// Small files must not make the game allocate for sizes it never needs, and
// a file cut short is no picture.
TEST(ImageCodec, OversizedClaimsAndCutFilesAreRefusedBeforeAllocating) {
    const std::vector<std::uint8_t> png = ImageCodec::encode_png(pattern(16, 16));
    const std::vector<std::uint8_t> jpeg = ImageCodec::encode_jpeg(pattern(16, 16), 0.8);
    const std::vector<std::uint8_t> photo = ImageCodec::encode_jpeg(quadrants(640, 480), 0.86);
    // The smallest side that must be refused. The "one over" cases pair it with a side of 8, so
    // the pixel count stays small and the limit per side has to catch them.
    constexpr std::uint32_t kOver = ImageCodec::kMaxSide + 1;
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"png 16384 square", png_claiming(png, 16384, 16384)},
        {"png one over", png_claiming(png, kOver, 8)},
        {"jpeg 16384 square", jpeg_claiming(jpeg, 16384, 16384)},
        {"jpeg one over", jpeg_claiming(jpeg, 8, kOver)},
        {"jpeg cut in half",
         std::vector<std::uint8_t>(photo.begin(), photo.begin() + photo.size() / 2)},
        {"jpeg without its end", std::vector<std::uint8_t>(photo.begin(), photo.end() - 2)},
    };
    for (const auto& [name, bytes] : cases) {
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        EXPECT_FALSE(ImageCodec::decode(bytes)) << name;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "image:")) << name;
    }
    // Counter-checks: the uncut photo decodes, so the cuts caused the refusals above, and a PNG
    // whose header is rewritten with its true size decodes, so png_claiming() gets the checksum
    // right.
    EXPECT_TRUE(ImageCodec::decode(photo));
    EXPECT_TRUE(ImageCodec::decode(png_claiming(ImageCodec::encode_png(pattern(4, 4)), 4, 4)));
}

TEST(ImageCodec, BrokenInputGivesNothingAndALogLine) {
    const std::vector<std::uint8_t> png = ImageCodec::encode_png(pattern(16, 16));
    const std::vector<std::uint8_t> jpeg = ImageCodec::encode_jpeg(pattern(16, 16), 0.8);
    // Unlike in png_claiming(), the checksum is left alone, so this header is wrong in its width
    // and in its checksum.
    std::vector<std::uint8_t> huge_png = png;
    // IHDR width at bytes 16..19: claim 2^30 pixels wide.
    huge_png[16] = 0x40;

    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut short", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"png too wide", huge_png},
        {"jpeg header only", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
    };
    for (const auto& [name, bytes] : cases) {
        LogCapture log;
        EXPECT_FALSE(ImageCodec::decode(bytes)) << name;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "image:")) << name;
    }
}

TEST(ImageCodec, MissingOrEmptyFilesGiveNothing) {
    glimmaro::test::TempDir dir;
    ASSERT_TRUE(write_text(dir.path() / "empty.png", ""));
    // One capture serves all three loads; the check below looks only for the name of the missing
    // file.
    LogCapture log;
    EXPECT_FALSE(ImageCodec::load_file(dir.path() / "empty.png"));
    EXPECT_FALSE(ImageCodec::load_file(dir.path() / "missing.png"));
    EXPECT_FALSE(ImageCodec::load_file(""));
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST(ImageCodec, EmptyImageEncodesToNothing) {
    LogCapture log;
    EXPECT_TRUE(ImageCodec::encode_png(Image()).empty());
    EXPECT_TRUE(ImageCodec::encode_jpeg(Image(), 0.86).empty());
    glimmaro::test::TempDir dir;
    // Saving has to fail before anything is written, so that no empty file is left behind.
    EXPECT_FALSE(ImageCodec::save_jpeg(Image(), dir.path() / "x.jpg", 0.86));
    EXPECT_FALSE(file_exists(dir.path() / "x.jpg"));
}

}  // namespace
}  // namespace engine
