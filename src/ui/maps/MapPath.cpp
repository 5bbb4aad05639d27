/*
 * Draws the dotted route between consecutive level points, with the look of each stretch chosen by
 * its open flag. setze() replaces points and flags together; n points make n - 1 segments.
 */
#include "ui/maps/MapPath.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace glimmaro {

using engine::Vec2;

MapPath::MapPath() : engine::Node2D("MapPath") {}

void MapPath::setze(std::vector<Vec2> points, std::vector<bool> unlocked_segments) {
    points_ = std::move(points);
    unlocked_ = std::move(unlocked_segments);
    queue_redraw();
}

// A segment without a flag counts as closed.
bool MapPath::segment_offen(std::size_t i) const {
    return i < unlocked_.size() && unlocked_[i];
}

// Dots on a quadratic curve whose control point is the shifted midpoint, so the curve itself bends
// by half of DURCHHANG. Both ends are left out, and points closer than two dot spacings get no
// dots.
std::vector<Vec2> MapPath::punkte(Vec2 from, Vec2 to) {
    const Vec2 m = (from + to) * 0.5 + Vec2{0, DURCHHANG};
    const int steps = static_cast<int>(from.distance_to(to) / PUNKT_ABSTAND);
    std::vector<Vec2> aus;
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        aus.push_back(from.lerp(m, t).lerp(m.lerp(to, t), t));
    }
    return aus;
}

void MapPath::draw(engine::DrawList& list) {
    // Written as i + 1 because size() - 1 would wrap around when there are no points.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const bool done = segment_offen(i);
        for (const Vec2& p : punkte(points_[i], points_[i + 1])) {
            if (done) {
                list.draw_circle(p, 6.6, SCHATTEN);
                list.draw_circle(p, 5, DONE);
            } else {
                list.draw_circle(p, 4, OPEN);
            }
        }
    }
}

}  // namespace glimmaro
