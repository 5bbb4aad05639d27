#pragma once

namespace engine {

// Curve families and directions of the tween easings (the usual Penner curves).
enum class Trans { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Ease { In, Out, InOut, OutIn };

// The eased value of progress `t` in [0, 1]: 0 at 0 and 1 at 1 for every curve
// (Back and Elastic overshoot in between). `t` outside [0, 1] is clamped.
double ease(double t, Trans trans, Ease ease);

}  // namespace engine
