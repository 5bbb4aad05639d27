#include "ui/maps/LevelMapLayout.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

using engine::Vec2;
using L = LevelMapLayout;

const Vec2 kOhne{-1, -1};

TEST(LevelMapLayoutTest, TheCanvasCanBePannedBothWaysOnEveryScreen) {
    // 1280 x 720: 1080 high, 1920 wide; it moves 640 sideways and 360 up and down.
    const Vec2 schirm{1280, 720};
    const Vec2 w = L::leinwand(schirm);
    EXPECT_DOUBLE_EQ(w.y, 1080);
    EXPECT_DOUBLE_EQ(w.x, 1920);
    EXPECT_EQ(L::geklemmt({-5000, -5000}, w, schirm), (Vec2{-640, -360}));
    EXPECT_EQ(L::geklemmt({300, 40}, w, schirm), (Vec2{0, 0}));
    // A very wide screen still gets 1.15 times its width.
    EXPECT_DOUBLE_EQ(L::leinwand({3000, 720}).x, 3450);
    // Before the screen has its width it lays out for 1280 x 720.
    EXPECT_EQ(L::schirm({0, 0}), (Vec2{1280, 720}));
}

TEST(LevelMapLayoutTest, LevelsWithoutPositionsSnakeUpFromTheBottom) {
    const Vec2 w{1920, 1080};
    EXPECT_NEAR(L::punkt(0, 10, kOhne, w).x, 0.14 * 1920, 1e-9);
    EXPECT_NEAR(L::punkt(0, 10, kOhne, w).y, 0.8 * 1080, 1e-9);
    EXPECT_NEAR(L::punkt(4, 10, kOhne, w).x, 0.86 * 1920, 1e-9);
    // The second row runs back from the right, one step higher.
    EXPECT_NEAR(L::punkt(5, 10, kOhne, w).x, 0.86 * 1920, 1e-9);
    EXPECT_NEAR(L::punkt(5, 10, kOhne, w).y, (0.8 - 0.155) * 1080, 1e-9);
    EXPECT_NEAR(L::punkt(9, 10, kOhne, w).x, 0.14 * 1920, 1e-9);
    // Own positions are fractions of the canvas.
    EXPECT_EQ(L::punkt(3, 10, {0.5, 0.25}, w), (Vec2{960, 270}));
}

TEST(LevelMapLayoutTest, EveryLevelStaysOnTheCanvas) {
    const Vec2 w{1920, 1080};
    const auto innen = [&](Vec2 p) {
        return p.x >= L::NODE_DIAMETER / 2 && p.x <= w.x - L::NODE_DIAMETER / 2 &&
               p.y >= L::NODE_DIAMETER && p.y <= w.y - L::NODE_DIAMETER / 2;
    };
    // Forty levels without positions: the rows close up instead of climbing off.
    double oben = w.y;
    for (std::size_t i = 0; i < 40; ++i) {
        const Vec2 p = L::punkt(i, 40, kOhne, w);
        EXPECT_TRUE(innen(p)) << i;
        oben = std::min(oben, p.y);
    }
    EXPECT_LT(oben, 0.2 * w.y);
    // Thirty keep the usual spacing; the top row is held low enough for its stars.
    EXPECT_NEAR(L::punkt(24, 30, kOhne, w).y, (0.8 - 4 * 0.155) * 1080, 1e-9);
    EXPECT_DOUBLE_EQ(L::punkt(29, 30, kOhne, w).y, L::NODE_DIAMETER);
    // A position beyond the canvas is brought back onto it.
    EXPECT_TRUE(innen(L::punkt(0, 1, {1.7, -0.4}, w)));
}

TEST(LevelMapLayoutTest, TheMapOpensOnTheLevelToPlayNext) {
    using S = L::Stand;
    EXPECT_EQ(L::fokus({}), -1);
    EXPECT_EQ(L::fokus({S{true, 0}, S{false, 0}}), 0);              // first entry
    EXPECT_EQ(L::fokus({S{true, 3}, S{true, 1}, S{true, 0}}), 2);   // first without stars
    EXPECT_EQ(L::fokus({S{true, 3}, S{true, 2}, S{false, 0}}), 1);  // all starred: last open
    EXPECT_EQ(L::fokus({S{false, 0}, S{false, 0}}), 0);             // none open: level 1
}

}  // namespace
}  // namespace glimmaro
