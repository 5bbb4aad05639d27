/*
 * Checks the margins, in view units and in the order left, top, right, bottom, that SafeArea
 * derives from a screen reading. On a desktop they are fixed; on a phone each is the larger of a
 * minimum and the inset scaled from pixels to the view. A reading with an empty screen or view
 * changes nothing.
 */
#include "core/SafeArea.h"

#include <gtest/gtest.h>

using glimmaro::SafeArea;
using glimmaro::SafeAreaReading;

TEST(SafeArea, DesktopMarginsAreFixed) {
    SafeArea area(false);
    EXPECT_EQ(area.rand(), (std::array<double, 4>{24, 12, 24, 24}));
    area.messen({false, {1280, 720}, {100, 0, 1000, 700}, {1920, 1080}});
    EXPECT_EQ(area.rand(), (std::array<double, 4>{24, 12, 24, 24}));
    EXPECT_EQ(area.links_gemeldet(), 0.0);
}

TEST(SafeArea, PhoneMarginsKeepTheMinimums) {
    SafeArea area(true);
    EXPECT_EQ(area.rand(), (std::array<double, 4>{115, 12, 115, 40}));
    // 2400 x 1080 screen shown as 1920 x 864 view units: scale 0.8.
    struct Case {
        double left_px;
        double expected_left;
    };
    // 175 px * 0.8 gives 140 and beats the minimum of 115; 37.5 px gives 30, so links stays at 115
    // while links_gemeldet still reports 30.
    for (const Case c : {Case{175.0, 140.0}, Case{37.5, 115.0}}) {
        SafeAreaReading reading{
            true, {2400, 1080}, {c.left_px, 0, 2400 - 2 * c.left_px, 1000}, {1920, 864}};
        area.messen(reading);
        EXPECT_DOUBLE_EQ(area.links(), c.expected_left);
        EXPECT_DOUBLE_EQ(area.links_gemeldet(), c.left_px * 0.8);
        EXPECT_DOUBLE_EQ(area.rechts_gemeldet(), c.left_px * 0.8);
        EXPECT_DOUBLE_EQ(area.unten(), 64.0);  // (1080 - 1000) * 0.8
        EXPECT_DOUBLE_EQ(area.oben(), 12.0);
    }
}

TEST(SafeArea, EmptyScreenKeepsThePreviousMargins) {
    SafeArea area(true);
    // This moves the left margin from its starting 115 to 140, so the check can tell keeping from
    // resetting.
    area.messen({true, {2400, 1080}, {175, 0, 2050, 1080}, {1920, 864}});
    const auto before = area.rand();
    area.messen({true, {0, 1080}, {0, 0, 0, 0}, {1920, 864}});
    area.messen({true, {2400, 1080}, {0, 0, 0, 0}, {0, 864}});
    EXPECT_EQ(area.rand(), before);
}
