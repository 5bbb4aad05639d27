#include "engine/os/FramePacer.h"

#include <gtest/gtest.h>

#include "engine/os/FakeClock.h"

namespace engine {
namespace {

TEST(FramePacer, ReportsTheTimeBetweenFrameStarts) {
    FakeClock clock;
    FramePacer pacer(clock);
    EXPECT_DOUBLE_EQ(pacer.begin_frame(), 0.0);
    clock.advance(0.016);
    EXPECT_NEAR(pacer.begin_frame(), 0.016, 1e-9);
    clock.advance(0.25);
    EXPECT_NEAR(pacer.begin_frame(), 0.25, 1e-9) << "long frames are reported as they were";
    EXPECT_DOUBLE_EQ(pacer.begin_frame(), 0.0);
}

TEST(FramePacer, WaitsForTheCapAndKeepsItsAverage) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.set_max_fps(50);  // 20 ms frames
    pacer.begin_frame();
    clock.advance(0.005);  // the frame's work
    EXPECT_EQ(pacer.wait_usec(), 15000u);

    // Woken 1 ms late: the next frame is due 1 ms sooner, so the average holds.
    clock.advance(0.016);
    EXPECT_EQ(pacer.wait_usec(), 0u);
    pacer.begin_frame();
    EXPECT_EQ(pacer.wait_usec(), 19000u);

    // After a stall the schedule starts afresh instead of racing.
    clock.advance(0.5);
    pacer.begin_frame();
    EXPECT_EQ(pacer.wait_usec(), 20000u);

    pacer.set_max_fps(0);
    EXPECT_EQ(pacer.wait_usec(), 0u);
}

TEST(FramePacer, FiftyCappedFramesTakeOneSecond) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.set_max_fps(50);
    double total = 0.0;
    for (int i = 0; i < 51; ++i) {
        total += pacer.begin_frame();
        clock.advance(0.003 + 0.001 * (i % 4));  // uneven work
        clock.advance(static_cast<double>(pacer.wait_usec()) * 1e-6);
    }
    EXPECT_NEAR(total, 1.0, 1e-6);
}

}  // namespace
}  // namespace engine
