/*
 * Computes tween curves from a single "in" form per family. ease() clamps the progress, then
 * builds the four directions from ease_in() and its mirror ease_out(), using halved copies for the
 * two-part ones. The functions keep no state.
 */
#include "engine/core/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The classic overshoot of about 10 %.
constexpr double kBack = 1.70158;

// Each curve in its "in" form: starts slowly at 0, reaches 1 at 1.
double ease_in(double t, Trans trans) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Sine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Trans::Quad:
            return t * t;
        case Trans::Cubic:
            return t * t * t;
        case Trans::Quart:
            return t * t * t * t;
        case Trans::Quint:
            return t * t * t * t * t;
        case Trans::Expo:
            // The power alone would give 2^-10, about 0.001, at 0, so the start is set to 0.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Trans::Circ:
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Trans::Back:
            // Dips below 0 before rising: t = 0.5 gives about -0.088.
            return t * t * ((kBack + 1.0) * t - kBack);
        case Trans::Elastic:
            // The ends are fixed by hand; the formula gives about -0.0005 at 0.
            if (t <= 0.0 || t >= 1.0) {
                return t <= 0.0 ? 0.0 : 1.0;
            }
            return -std::pow(2.0, 10.0 * (t - 1.0)) *
                   std::sin((t - 1.075) * (2.0 * std::numbers::pi) / 0.3);
        case Trans::Bounce: {
            // Bounce is defined most naturally as "out"; mirror it.
            double u = 1.0 - t;
            // Four parabola arcs, each shifted to its own centre, with lowest points at 0, 0.75,
            // 0.9375 and 0.984375. They join at height 1, so t = 0 (u = 1) gives out = 1 and
            // returns 0.
            double out;
            if (u < 1.0 / 2.75) {
                out = 7.5625 * u * u;
            } else if (u < 2.0 / 2.75) {
                u -= 1.5 / 2.75;
                out = 7.5625 * u * u + 0.75;
            } else if (u < 2.5 / 2.75) {
                u -= 2.25 / 2.75;
                out = 7.5625 * u * u + 0.9375;
            } else {
                u -= 2.625 / 2.75;
                out = 7.5625 * u * u + 0.984375;
            }
            return 1.0 - out;
        }
    }
    return t;
}

double ease_out(double t, Trans trans) {
    // Turns the "in" curve by half a turn around its middle: Quad at 0.25 gives 1 - 0.75² =
    // 0.4375.
    return 1.0 - ease_in(1.0 - t, trans);
}

}  // namespace

double ease(double t, Trans trans, Ease direction) {
    // The curves rely on this range; Quad, for one, would rise again below 0.
    t = std::clamp(t, 0.0, 1.0);
    switch (direction) {
        case Ease::In:
            return ease_in(t, trans);
        case Ease::Out:
            return ease_out(t, trans);
        case Ease::InOut:
            // Each half runs a whole curve at half height, and both meet at 0.5. For Quad, 0.25
            // gives 0.5² / 2 = 0.125 and 0.75 gives 0.5 + 0.75 / 2 = 0.875.
            return t < 0.5 ? ease_in(2.0 * t, trans) / 2.0
                           : 0.5 + ease_out(2.0 * t - 1.0, trans) / 2.0;
        case Ease::OutIn:
            // The same halves in swapped order, so the curve is flat in the middle: Quad at 0.25
            // gives 0.75 / 2 = 0.375.
            return t < 0.5 ? ease_out(2.0 * t, trans) / 2.0
                           : 0.5 + ease_in(2.0 * t - 1.0, trans) / 2.0;
    }
    return t;
}

}  // namespace engine
