/*
 * Checks the resampler for what goes wrong most easily: drifting flat colours, colour leaking out
 * of transparent pixels, thin detail lost in shrinking, and rounded sizes. Each test builds a
 * small source whose correct result can be worked out by hand.
 */
#include "engine/image/LanczosScaler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LanczosScaler, FlatColourStaysFlatAtAnySize) {
    const Pixel teal{20, 140, 160, 255};
    const Image source(50, 30, teal);
    // Shrinking, enlarging, a single pixel and the unchanged size. The filter weights must add up
    // to one for every output pixel, or the colour would shift by a step somewhere.
    const std::pair<int, int> sizes[] = {{25, 15}, {7, 3}, {120, 77}, {1, 1}, {50, 30}};
    for (const auto& [w, h] : sizes) {
        const Image out = LanczosScaler::resize(source, w, h);
        ASSERT_EQ(out.width(), w);
        ASSERT_EQ(out.height(), h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(out.get_pixel(x, y), teal) << w << "x" << h << " at " << x << "," << y;
            }
        }
    }
}

TEST(LanczosScaler, TransparentPixelsDoNotBleedColour) {
    // Opaque red on the left, fully transparent green on the right.
    Image source(40, 4, Pixel{0, 255, 0, 0});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 20; ++x) {
            source.set_pixel(x, y, Pixel{255, 0, 0, 255});
        }
    }
    // 40 / 13 is about 3.08, so the columns do not line up with the edge at 20: output column 6
    // covers roughly 18.5 to 21.5 and mixes both sides. Unless colours are weighted by alpha,
    // green would show there.
    const Image out = LanczosScaler::resize(source, 13, 4);
    for (int x = 0; x < 13; ++x) {
        const Pixel p = out.get_pixel(x, 1);
        if (p.a > 0) {
            EXPECT_EQ(p.g, 0) << x;
            EXPECT_EQ(p.r, 255) << x;
        }
    }
}

TEST(LanczosScaler, KeepsDetailWhenShrinking) {
    // A black bar in white: the bar must survive a 4:1 shrink as a dark column.
    Image source(400, 8, Pixel{255, 255, 255, 255});
    for (int y = 0; y < 8; ++y) {
        for (int x = 200; x < 208; ++x) {
            source.set_pixel(x, y, Pixel{0, 0, 0, 255});
        }
    }
    const Image out = LanczosScaler::resize(source, 100, 2);
    // At 4:1 the bar's columns 200 to 207 become 50 and 51.
    EXPECT_LT(out.get_pixel(51, 0).r, 60);
    EXPECT_EQ(out.get_pixel(10, 0).r, 255);
}

TEST(LanczosScaler, WidthResizeRoundsTheHeight) {
    struct Case {
        int w, h, target, expected_h;
    };
    // 333 * 500 / 1000 = 166.5 rounds up to 167; 10 / 3000 would round to 0 and is raised to 1.
    const Case cases[] = {{1600, 900, 1280, 720}, {1000, 333, 500, 167}, {3000, 1, 10, 1}};
    for (const Case& c : cases) {
        const Image out = LanczosScaler::resize_to_width(Image(c.w, c.h), c.target);
        EXPECT_EQ(out.width(), c.target);
        EXPECT_EQ(out.height(), c.expected_h) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(LanczosScaler::resize(Image(), 10, 10).empty());
    EXPECT_TRUE(LanczosScaler::resize(Image(4, 4), 0, 10).empty());
}

}  // namespace
}  // namespace engine
