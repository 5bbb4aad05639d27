/*
 * Layers translucent shapes from back to front: shading bands, glow, slanted highlight, top edge.
 * The public fields only tint the glow or scale opacities, and draw reads them afresh on each
 * call; in this code a size change is what asks for a redraw.
 */
#include "ui/collection/KartenGlanz.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace glimmaro {

using engine::Color;

namespace {
constexpr Color kSchatten{0.02f, 0.07f, 0.1f, 1.0f};
}  // namespace

KartenGlanz::KartenGlanz() : engine::Control("KartenGlanz") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

void KartenGlanz::size_changed() {
    engine::Control::size_changed();
    queue_redraw();
}

void KartenGlanz::draw(engine::DrawList& list) {
    const double w = size().x, h = size().y;
    if (w < 4 || h < 4)
        return;
    const double d = gedaempft ? 0.35 : 1.0, g = staerke;
    for (int i = 0; i < 10; ++i) {
        const double t = i / 9.0;
        Color c = kSchatten;
        c.a = static_cast<float>(0.05 * t * d);
        list.draw_rect({0, h * (0.45 + 0.55 * t), w, h * 0.08 + 2}, c);
    }
    // The circles share one centre, so their alphas pile up there and thin out toward the rim. t
    // ends at 13/14, which leaves even the widest circle a little opacity.
    for (int i = 0; i < 14; ++i) {
        const double t = i / 14.0;
        Color c = farbe;
        c.a = static_cast<float>((0.02 + 0.075 * g) * (1 - t) * d);
        list.draw_circle({0.5 * w, 0.48 * h}, 0.62 * std::min(w, h) * (0.35 + 0.65 * t), c);
    }
    list.draw_polygon({{0, 0.3 * h}, {0.52 * w, 0}, {0.78 * w, 0}, {0, 0.62 * h}},
                      {1, 1, 1, static_cast<float>((0.03 + 0.045 * g) * d)});
    list.draw_rect({0, 0, w, 2}, {1, 1, 1, static_cast<float>((0.1 + 0.18 * g) * d)});
}

}  // namespace glimmaro
