/*
 * Checks the easing curves at computed points and at both ends. ease() turns a time between 0 and
 * 1 into progress for a pair of curve and direction, and times outside that range give the end
 * values.
 */
#include "engine/core/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

struct Sample {
    Trans trans;
    Ease ease;
    double t;
    double expected;
};

TEST(Easing, ValuesAtSamplePoints) {
    const double pi = std::numbers::pi;
    // InOut runs the In curve at half height over the first half: Quad at 0.25 is (2 * 0.25)^2 / 2
    // = 0.125, mirrored to 0.875 at 0.75. Back at 0.5 has u = -0.5, so 1 - 0.3376975 + 0.425395 =
    // 1.0876975.
    const Sample samples[] = {
        {Trans::Linear, Ease::InOut, 0.3, 0.3},
        {Trans::Sine, Ease::In, 0.5, 1.0 - std::cos(pi / 4.0)},
        {Trans::Sine, Ease::Out, 0.5, std::sin(pi / 4.0)},
        {Trans::Sine, Ease::InOut, 0.25, (1.0 - std::cos(pi / 4.0)) / 2.0},
        {Trans::Sine, Ease::InOut, 0.5, 0.5},
        {Trans::Quad, Ease::In, 0.5, 0.25},
        {Trans::Quad, Ease::Out, 0.5, 0.75},
        {Trans::Quad, Ease::Out, 0.2, 0.36},
        {Trans::Quad, Ease::InOut, 0.25, 0.125},
        {Trans::Quad, Ease::InOut, 0.75, 0.875},
        {Trans::Cubic, Ease::Out, 0.5, 0.875},
        {Trans::Cubic, Ease::In, 0.5, 0.125},
        // Back out overshoots: 1 + 2.70158 u^3 + 1.70158 u^2 with u = t - 1.
        {Trans::Back, Ease::Out, 0.5, 1.0876975},
        {Trans::Back, Ease::Out, 0.8, 1.0 + 2.70158 * -0.008 + 1.70158 * 0.04},
    };
    for (const Sample& s : samples) {
        EXPECT_NEAR(ease(s.t, s.trans, s.ease), s.expected, 1e-6)
            << "trans " << static_cast<int>(s.trans) << " ease " << static_cast<int>(s.ease)
            << " t " << s.t;
    }
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClamps) {
    // Walks both enums by number, which relies on Bounce and OutIn being their last values; a
    // curve added after Bounce would not be covered.
    for (int trans = 0; trans <= static_cast<int>(Trans::Bounce); ++trans) {
        for (int e = 0; e <= static_cast<int>(Ease::OutIn); ++e) {
            auto tr = static_cast<Trans>(trans);
            auto ez = static_cast<Ease>(e);
            EXPECT_NEAR(ease(0.0, tr, ez), 0.0, 1e-9) << trans << "/" << e;
            EXPECT_NEAR(ease(1.0, tr, ez), 1.0, 1e-9) << trans << "/" << e;
            EXPECT_NEAR(ease(-0.5, tr, ez), 0.0, 1e-9);
            EXPECT_NEAR(ease(1.5, tr, ez), 1.0, 1e-9);
        }
    }
}

}  // namespace
}  // namespace engine
