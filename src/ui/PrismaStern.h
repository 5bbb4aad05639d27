#pragma once

// The animated rainbow star that stands for a prism star wherever one is
// shown, and the ten-point star shape the star row shares.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {
class DrawList;
}  // namespace engine

namespace glimmaro {

class PrismaStern final {
public:
    static constexpr double SAETTIGUNG = 0.42;
    static constexpr double WANDERUNG = 0.12;
    static constexpr double INNEN = 0.44;

    PrismaStern() = delete;

    // Ten points, the first straight up, alternating full and inner radius.
    static std::vector<engine::Vec2> sternpunkte(engine::Vec2 mitte, double radius);
    // The rim colour at point `i` (0 to 10) at time `zeit`.
    static engine::Color randfarbe(int i, double zeit, double deckkraft);
    static void zeichne(engine::DrawList& ziel, engine::Vec2 mitte, double radius, double zeit,
                        double deckkraft = 1.0);
};

}  // namespace glimmaro
