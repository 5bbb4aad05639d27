/*
 * Checks how a window size becomes a view size and a scale, how points convert between the two,
 * and when the display announces a new size.
 */
#include "engine/os/ViewScale.h"

#include <gtest/gtest.h>

#include "engine/os/Display.h"

namespace engine {
namespace {

TEST(ViewScale, ShortSideKeepsTheBaseAndTheLongSideGrows) {
    struct Case {
        Vec2 window;
        Vec2 view;
        double scale;
    };
    // The scale is the smaller of width / 1920 and height / 1080. For 1000 by 800 that is 0.5208
    // against 0.7407, so the width stays 1920 and the height grows to 800 / 0.5208 = 1536.
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}, 720.0 / 1080.0},
        {{3840, 2160}, {1920, 1080}, 2.0},
        {{2400, 1080}, {2400, 1080}, 1.0},             // wider: more width
        {{1000, 800}, {1920, 1536}, 1000.0 / 1920.0},  // taller: more height
        {{0, 720}, {1920, 1080}, 1.0},                 // minimised: the base view, no division by 0
    };
    for (const Case& c : cases) {
        ViewScale view(c.window);
        EXPECT_NEAR(view.view_size().x, c.view.x, 1e-9) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(view.view_size().y, c.view.y, 1e-9) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(view.scale(), c.scale, 1e-12);
    }
    ViewScale hd({1280, 720});
    EXPECT_EQ(hd.to_view({640, 360}), (Vec2{960, 540}));
    EXPECT_EQ(hd.to_window({960, 540}), (Vec2{640, 360}));
}

TEST(Display, SizeChangeIsAnnouncedOnlyWhenTheSizeChanges) {
    Display display;
    int calls = 0;
    display.size_changed.connect([&](Vec2) { ++calls; });
    display.set_window_size({1280, 720});
    display.set_window_size({800, 600});
    display.set_window_size({800, 600});
    // The first call does not count because a display already starts at 1280 by 720, and the third
    // repeats the second.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(display.safe_area().size, (Vec2{800, 600})) << "whole window without cut-outs";
    // A rate of zero leaves 60 in force.
    display.set_refresh_rate(0.0);
    EXPECT_DOUBLE_EQ(display.refresh_rate(), 60.0);
}

}  // namespace
}  // namespace engine
