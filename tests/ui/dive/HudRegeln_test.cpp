/*
 * Feeds hand-worked numbers to the HudRegeln functions and compares the results, with no window,
 * scene or renderer involved. The frame tests follow one chain: camera level and lens bonus give a
 * share of the view width, frame_size turns that into a 4:3 size, and frame_rect places the size
 * by an offset and keeps it in view. The rest covers oxygen and film colours, the indent beside a
 * cutout, fade curves and the spot of a hint. Several cases sit exactly on a threshold and so fix
 * which side it belongs to.
 */
#include "ui/dive/HudRegeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace glimmaro {
namespace {

using engine::Rect2;
using engine::Vec2;

TEST(HudRegelnFrame, ShareGrowsWithCameraLevelUpToTheCap) {
    struct Case {
        int level;
        double bonus;
        double share;
    };
    // Each level adds 0.055 to 0.2, so level 8 gives 0.2 + 7 * 0.055 = 0.585, while level 9 would
    // reach 0.64 and stops at 0.62. The bonus is added before the cap, which is why 0.1 more
    // changes nothing at level 9.
    for (Case c : {Case{1, 0.0, 0.2}, Case{5, 0.0, 0.42}, Case{8, 0.0, 0.585}, Case{9, 0.0, 0.62},
                   Case{12, 0.0, 0.62}, Case{9, 0.1, 0.62}, Case{1, 0.05, 0.25}}) {
        EXPECT_NEAR(HudRegeln::frame_share(c.level, c.bonus), c.share, 1e-9) << c.level;
    }
}

TEST(HudRegelnFrame, NegativeOrBrokenLensBonusIsBounded) {
    EXPECT_DOUBLE_EQ(HudRegeln::frame_share(1, -0.5), HudRegeln::MIN_FRAME_WIDTH);
    EXPECT_DOUBLE_EQ(HudRegeln::frame_share(1, -1e9), HudRegeln::MIN_FRAME_WIDTH);
    EXPECT_NEAR(HudRegeln::frame_share(1, -0.05), 0.15, 1e-9);
    // A NaN bonus counts as no bonus; it must not spread into the frame size.
    EXPECT_NEAR(HudRegeln::frame_share(1, std::numeric_limits<double>::quiet_NaN()), 0.2, 1e-9);
    const Vec2 size = HudRegeln::frame_size({1280, 720}, 1, -3.0);
    EXPECT_GT(size.x, 0.0);
    EXPECT_GT(size.y, 0.0);
}

TEST(HudRegelnFrame, LevelOneOn1280IsCentred256By192) {
    const Vec2 view{1280, 720};
    const Vec2 size = HudRegeln::frame_size(view, 1, 0.0);
    // 0.2 * 1280 = 256 wide and 256 * 0.75 = 192 high; centred, the left edge is (1280 - 256) / 2
    // = 512.
    EXPECT_EQ(size, Vec2(256, 192));
    EXPECT_EQ(HudRegeln::frame_rect(view, size, {0, 0}), Rect2(512, 264, 256, 192));
}

TEST(HudRegelnFrame, LargeOffsetsHoldTheFrameAtTheEdgeWithItsSize) {
    const Vec2 view{1280, 720};
    const Vec2 size = HudRegeln::frame_size(view, 1, 0.0);
    const Rect2 right = HudRegeln::frame_rect(view, size, {10000, 0});
    EXPECT_DOUBLE_EQ(right.end().x, 1280);
    EXPECT_EQ(right.size, size);
    const Rect2 top_left = HudRegeln::frame_rect(view, size, {-10000, -10000});
    EXPECT_EQ(top_left.position, Vec2(0, 0));
    const Rect2 nan = HudRegeln::frame_rect(view, size, {std::nan(""), 0});
    // A NaN offset leaves the frame centred on that axis.
    EXPECT_DOUBLE_EQ(nan.center().x, 640);
}

TEST(HudRegelnFrame, VeryWideViewKeepsTheFrameInsideWithoutInverting) {
    // 0.62 of 3000 at 0.75 would be 1395 high on a 1080 view.
    const Vec2 view{3000, 1080};
    const Vec2 size = HudRegeln::frame_size(view, 9, 0.0);
    EXPECT_DOUBLE_EQ(size.y, 1080);
    // The height limit decides here, and the width follows from it to keep the shape: 1080 / 0.75
    // = 1440.
    EXPECT_DOUBLE_EQ(size.x, 1440);
    for (Vec2 versatz : {Vec2{0, 0}, Vec2{0, 5000}, Vec2{0, -5000}, Vec2{9000, 9000}}) {
        const Rect2 r = HudRegeln::frame_rect(view, size, versatz);
        EXPECT_GE(r.position.y, 0.0);
        EXPECT_LE(r.end().y, 1080.0);
        EXPECT_GE(r.position.x, 0.0);
        EXPECT_LE(r.end().x, 3000.0);
    }
    // A frame larger than the view is centred rather than flipped to one side.
    const Rect2 big = HudRegeln::frame_rect({100, 100}, {200, 150}, {500, 500});
    EXPECT_EQ(big.center(), Vec2(50, 50));
}

TEST(HudRegelnOxygen, RatioAndColours) {
    // A capacity of zero or less gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(HudRegeln::oxygen_ratio(30, 0), 0.0);
    EXPECT_DOUBLE_EQ(HudRegeln::oxygen_ratio(30, -5), 0.0);
    EXPECT_DOUBLE_EQ(HudRegeln::oxygen_ratio(90, 60), 1.0);
    EXPECT_DOUBLE_EQ(HudRegeln::oxygen_ratio(-3, 60), 0.0);
    EXPECT_DOUBLE_EQ(HudRegeln::oxygen_ratio(15, 60), 0.25);

    const auto hex = [](const char* h) { return engine::Color::from_hex(h); };
    EXPECT_EQ(HudRegeln::plain_bar_color(0.5), hex("#5fd0ff"));
    EXPECT_EQ(HudRegeln::plain_bar_color(0.25), hex("#ffd75e"));
    EXPECT_EQ(HudRegeln::plain_bar_color(0.08), hex("#ff5a4a"));

    EXPECT_FLOAT_EQ(HudRegeln::warn_tint(0.5, 0).a, 0.0f);
    EXPECT_NEAR(HudRegeln::warn_tint(0.25, 0).a, 0.0, 1e-6);  // yellow at alpha 0
    // 0.165 lies halfway between 0.25, where the yellow starts, and 0.08, where the red takes
    // over.
    EXPECT_NEAR(HudRegeln::warn_tint(0.165, 0).a, 0.21, 1e-6);
    const engine::Color red = HudRegeln::warn_tint(0.08, 0);
    EXPECT_FLOAT_EQ(red.g, 0.3f);
    EXPECT_NEAR(red.a, 0.55, 1e-6);
    // asin(1) is a quarter turn, so this is the time at which sin(6 * t) reaches its peak of 1.
    EXPECT_NEAR(HudRegeln::warn_tint(0.0, std::asin(1.0) / 6.0).a, 0.8, 1e-6);
}

TEST(HudRegelnFilm, RedAtThreeOrFewer) {
    EXPECT_EQ(HudRegeln::film_color(4), engine::Color::from_hex("#123044"));
    EXPECT_EQ(HudRegeln::film_color(3), engine::Color::from_hex("#8a2010"));
    EXPECT_EQ(HudRegeln::film_color(0), engine::Color::from_hex("#8a2010"));
}

TEST(HudRegelnCutOut, ModesFromInsets) {
    struct Case {
        double l, r;
        const char* mode;
    };
    // Insets of 44 and 40 are close enough to count as an island; with 30 and 50 the larger side
    // wins. Half a unit on both sides counts as no cutout.
    for (Case c : {Case{44, 40, "insel"}, Case{44, 0, "ecke_links"}, Case{0, 30, "ecke_rechts"},
                   Case{30, 50, "ecke_rechts"}, Case{0.5, 0.5, ""}, Case{0, 0, ""}}) {
        EXPECT_EQ(HudRegeln::aussparung(c.l, c.r), c.mode) << c.l << " " << c.r;
    }
}

TEST(HudRegelnCutOut, IndentOnlyForRowsTouchingTheMiddleBand) {
    // View 1000 high: the band runs from 340 to 660.
    EXPECT_DOUBLE_EQ(HudRegeln::einzug("insel", 80, 1000, 300, 350, 34), 46);
    EXPECT_DOUBLE_EQ(HudRegeln::einzug("insel", 80, 1000, 100, 339, 34), 0);
    EXPECT_DOUBLE_EQ(HudRegeln::einzug("insel", 80, 1000, 661, 700, 34), 0);
    // The indent is the inset less the 34 already there, 80 - 34 = 46 in the first case; here 20 -
    // 34 would be negative and is held at 0.
    EXPECT_DOUBLE_EQ(HudRegeln::einzug("insel", 20, 1000, 400, 450, 34), 0);
    EXPECT_DOUBLE_EQ(HudRegeln::einzug("ecke_links", 80, 1000, 400, 450, 34), 0);
}

TEST(HudRegelnFades, CardsAndHints) {
    // 3.1 is halfway down a linear fade from 3.0 to 3.2.
    EXPECT_NEAR(HudRegeln::karte_deckkraft(3.1), 0.5, 1e-9);
    EXPECT_NEAR(HudRegeln::karte_deckkraft(0.175), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(HudRegeln::karte_deckkraft(1.5), 1.0);
    EXPECT_DOUBLE_EQ(HudRegeln::karte_deckkraft(3.2), 0.0);
    EXPECT_DOUBLE_EQ(HudRegeln::hinweis_alpha(3.0), 0.0);
    EXPECT_NEAR(HudRegeln::hinweis_alpha(3.0 - 0.225), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(HudRegeln::hinweis_alpha(1.5), 1.0);
    EXPECT_NEAR(HudRegeln::hinweis_alpha(0.3), 0.5, 1e-9);
}

TEST(HudRegelnHints, SpotAndArrow) {
    const Vec2 view{1280, 720};
    EXPECT_EQ(HudRegeln::hinweis_ort(view, {600, 300}), Vec2(600, 300));
    EXPECT_FALSE(HudRegeln::hinweis_aussen(view, {600, 300}));
    // Only the axis that lies outside is moved: x goes to the margin of 96, y stays at 300.
    EXPECT_EQ(HudRegeln::hinweis_ort(view, {-500, 300}), Vec2(96, 300));
    EXPECT_TRUE(HudRegeln::hinweis_aussen(view, {-500, 300}));
    // Right and bottom edges count as outside, left and top as inside.
    EXPECT_TRUE(HudRegeln::hinweis_aussen(view, {1280 - 96, 300}));
    EXPECT_TRUE(HudRegeln::hinweis_aussen(view, {600, 720 - 186}));
    EXPECT_FALSE(HudRegeln::hinweis_aussen(view, {96, 186}));
}

}  // namespace
}  // namespace glimmaro
