/*
 * Places rectangles in a strip of fixed width and checks where they land, first against positions
 * worked out by hand and then with many random sizes. The packer keeps what it has placed until it
 * is cleared, so each position depends on the order of the calls before it. The height limit is
 * passed with each call, and a picture that does not fit gives an empty result.
 */
#include "engine/render/SkylinePacker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/os/Rng.h"

namespace engine {
namespace {

TEST(SkylinePacker, ShortPicturesFillTheRoomBesideATallOne) {
    SkylinePacker packer(100);
    struct Case {
        int w, h, x, y;
    };
    const Case cases[] = {
        {60, 50, 0, 0},    // tall
        {40, 20, 60, 0},   // beside it
        {40, 20, 60, 20},  // stacked beside it, still below the tall one's top
        {100, 10, 0, 50},  // across both, on the higher
        {30, 5, 0, 60},
    };
    for (const Case& c : cases) {
        const auto spot = packer.place(c.w, c.h, 100);
        ASSERT_TRUE(spot) << c.w << "x" << c.h;
        EXPECT_EQ(spot->x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(spot->y, c.y) << c.w << "x" << c.h;
    }
    // The last picture sits at 60 and is 5 high.
    EXPECT_EQ(packer.used_height(), 65);
    // At height 60 just 70 columns are free beside the last picture, so one 80 wide must rest on
    // row 65.
    EXPECT_FALSE(packer.place(80, 40, 100));  // would end at 100 + 5 rows
    EXPECT_FALSE(packer.place(101, 1, 1000));
    packer.clear();
    EXPECT_EQ(packer.used_height(), 0);
    EXPECT_EQ(packer.place(80, 40, 100)->y, 0);
}

TEST(SkylinePacker, ManyPicturesNeverOverlapAndStayInside) {
    struct Box {
        int x, y, w, h;
    };
    SkylinePacker packer(512);
    // A fixed seed repeats the same sizes on each run.
    Rng rng(7);
    std::vector<Box> placed;
    int area = 0;
    for (int i = 0; i < 400; ++i) {
        const auto w = static_cast<int>(rng.randi_range(4, 160));
        const auto h = static_cast<int>(rng.randi_range(4, 160));
        const auto spot = packer.place(w, h, 1024);
        // Refusals are expected: 400 pictures of about 82 by 82 hold some five times the area of
        // the strip.
        if (!spot) {
            continue;
        }
        ASSERT_GE(spot->x, 0);
        ASSERT_LE(spot->x + w, 512);
        ASSERT_LE(spot->y + h, 1024);
        ASSERT_LE(spot->y + h, packer.used_height());
        for (const Box& b : placed) {
            // Separation along one axis is enough, and touching edges count as apart.
            const bool apart = spot->x >= b.x + b.w || b.x >= spot->x + w || spot->y >= b.y + b.h ||
                               b.y >= spot->y + h;
            ASSERT_TRUE(apart) << i;
        }
        placed.push_back({spot->x, spot->y, w, h});
        // Refused pictures are not counted, so the sum can be held against the used height.
        area += w * h;
    }
    // Well filled: most of the strip up to its highest picture is pictures.
    EXPECT_GT(area, 0.7 * 512 * packer.used_height());
}

}  // namespace
}  // namespace engine
