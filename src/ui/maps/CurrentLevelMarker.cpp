/*
 * Adds up time in process and draws three rings whose size and strength follow one shared sine
 * wave.
 */
#include "ui/maps/CurrentLevelMarker.h"

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {

CurrentLevelMarker::CurrentLevelMarker() : engine::Node2D("CurrentLevelMarker") {}

CurrentLevelMarker::Ring CurrentLevelMarker::ring(double radius, int k, double zeit) {
    const double p = 0.5 + 0.5 * std::sin(2.2 * zeit);
    // With radius 60, ring 0 swings between 60 at alpha 0.23 and 67 at alpha 0.42; ring 2 reaches
    // 79.
    return {radius + 6 * k + 7 * p, static_cast<float>((0.42 - 0.11 * k) * (0.55 + 0.45 * p))};
}

void CurrentLevelMarker::process(double delta) {
    zeit_ += delta;
    queue_redraw();
}

void CurrentLevelMarker::draw(engine::DrawList& list) {
    for (int k = 0; k < 3; ++k) {
        const Ring r = ring(radius, k, zeit_);
        list.draw_arc({0, 0}, r.radius, 0, 2 * std::numbers::pi, 42, FARBE.with_alpha(r.alpha), 3);
    }
}

}  // namespace glimmaro
