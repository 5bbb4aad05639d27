/*
 * Animates a short-lived sign whose shape is chosen by hint_type. Entering the tree scatters the
 * bubbles once, process counts the time and asks for a redraw, and draw derives everything from
 * the elapsed share of the duration, so no shape keeps state of its own. When the time is up the
 * node frees itself.
 */
#include "gameplay/fish/HintMarker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {
namespace {

engine::Color rgba(double r, double g, double b, double a) {
    return engine::Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                         static_cast<float>(a));
}

}  // namespace

HintMarker::HintMarker() : engine::Node2D("HintMarker"), rng_(engine::Rng::random_seed()) {}

void HintMarker::enter_tree() {
    engine::Node2D::enter_tree();
    // Drawn once and kept, because new offsets in each frame would make the bubbles jump.
    for (engine::Vec2& offset : bubbles_) {
        const double x = rng_.randf_range(-24.0, 24.0);
        const double y = rng_.randf_range(-10.0, 10.0);
        offset = {x, y};
    }
}

void HintMarker::process(double delta) {
    elapsed_ += delta;
    if (elapsed_ >= kDuration) {
        queue_free();
        return;
    }
    queue_redraw();
}

void HintMarker::draw(engine::DrawList& list) {
    const double t = std::clamp(elapsed_ / kDuration, 0.0, 1.0);
    // Half a sine wave: opacity starts at 0, peaks at 0.85 after 1.5 seconds and is back at 0 when
    // the node goes.
    const double a = std::sin(std::numbers::pi * t) * 0.85;
    if (hint_type == "blasenspur") {
        for (std::size_t i = 0; i < bubbles_.size(); ++i) {
            const double k = static_cast<double>(i);
            // Later bubbles rise faster, so the trail pulls apart: over the whole time the first
            // climbs 42 pixels and the seventh 84.
            const engine::Vec2 centre = bubbles_[i] - engine::Vec2{0.0, t * 70.0 * (0.6 + 0.1 * k)};
            const double radius = 3.0 + static_cast<double>(i % 3) * 1.4;
            list.draw_circle(centre, radius, rgba(0.85, 0.95, 1.0, 0.35 * a), 14);
            list.draw_arc(centre, radius, 0.0, 2.0 * std::numbers::pi, 14,
                          rgba(0.9, 0.98, 1.0, 0.9 * a), 1.4);
        }
    } else if (hint_type == "schattenriss") {
        const double w = 24.0 + (80.0 - 24.0) * t;
        list.draw_polygon({{w / 2, 0}, {-0.2 * w, -0.22 * w}, {-w / 2, 0}, {-0.2 * w, 0.22 * w}},
                          rgba(0.02, 0.06, 0.12, 0.38 * a));
    } else if (hint_type == "musikwechsel") {
        for (int k = 0; k < 2; ++k) {
            const double radius = 16.0 + 74.0 * t + 14.0 * k;
            list.draw_arc({}, radius, 0.0, 2.0 * std::numbers::pi, 40,
                          rgba(0.92, 0.85, 1.0, a * (0.22 - 0.08 * k)), 1.5);
        }
    } else if (hint_type == "sonarping") {
        for (int k = 0; k < 2; ++k) {
            // The two rings run half a cycle apart. Only the fraction of the cycle sets the
            // radius, so a ring grows from 10 to 70 pixels in two seconds and then starts again
            // small.
            const double cycle = 1.5 * t + 0.5 * k;
            const double radius = 10.0 + 60.0 * (cycle - std::floor(cycle));
            list.draw_arc({}, radius, 0.0, 2.0 * std::numbers::pi, 40,
                          rgba(0.8, 0.97, 1.0, 0.7 * a), 2.5);
        }
    } else {
        list.draw_circle({}, 12.0, rgba(1.0, 1.0, 1.0, 0.4 * a));
    }
}

}  // namespace glimmaro
