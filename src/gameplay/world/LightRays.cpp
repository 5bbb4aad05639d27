/*
 * Draws slanted light shafts across the world's width, recomputed from the running time on each
 * frame; their tops stay put while slant and brightness swing slowly.
 */
#include "gameplay/world/LightRays.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace glimmaro {

std::vector<LightRays::Shaft> LightRays::shafts(double t) const {
    const double spacing = ray_spacing > 0.0 ? ray_spacing : 300.0;
    // The two extra shafts reach past the right edge: 1200 units at a spacing of 300 give 6.
    const int count = static_cast<int>(std::max(0.0, world_width) / spacing) + 2;
    std::vector<Shaft> out;
    for (int i = 0; i < count; ++i) {
        Shaft s;
        // Scatters each shaft within its own slot: number 3 starts at 900 + 111 = 1011.
        s.top_left = {i * spacing + std::fmod(137.0 * i, spacing), -40};
        s.top_width = 46 + (71 * i) % 90;
        s.slant = 180 + 60 * std::sin(0.12 * t + 1.7 * i);
        s.alpha = 0.05 + 0.025 * std::sin(0.2 * t + 2.3 * i);
        out.push_back(s);
    }
    return out;
}

void LightRays::process(double delta) {
    time_ += delta;
    queue_redraw();
}

void LightRays::draw(engine::DrawList& list) {
    for (const Shaft& s : shafts(time_)) {
        double x = s.top_left.x;
        double w = s.top_width;
        list.draw_polygon(
            {{x, -40}, {x + w, -40}, {x + 2.4 * w + s.slant, reach}, {x + s.slant, reach}},
            engine::Color(0.85f, 0.97f, 1.0f, static_cast<float>(s.alpha)));
    }
}

}  // namespace glimmaro
