/*
 * Computes the star outline and paints the rainbow star as a fan of ten triangles around a white
 * centre. It keeps no state: the caller's time alone moves the colours.
 */
#include "ui/PrismaStern.h"

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {

std::vector<engine::Vec2> PrismaStern::sternpunkte(engine::Vec2 mitte, double radius) {
    std::vector<engine::Vec2> punkte;
    punkte.reserve(10);
    for (int i = 0; i < 10; ++i) {
        // With y pointing down, -90 degrees is straight up; the next points follow at -54 and -18.
        const double winkel = (-90.0 + 36.0 * i) * std::numbers::pi / 180.0;
        const double r = i % 2 == 0 ? radius : radius * INNEN;
        punkte.push_back(mitte + engine::Vec2{std::cos(winkel), std::sin(winkel)} * r);
    }
    return punkte;
}

engine::Color PrismaStern::randfarbe(int i, double zeit, double deckkraft) {
    // Point 3 at time 10 gives 0.3 + 1.2 = 1.5, so hue 0.5. fmod keeps the sign, hence the
    // correction for negative times.
    double farbton = std::fmod(i / 10.0 + zeit * WANDERUNG, 1.0);
    if (farbton < 0)
        farbton += 1.0;
    return engine::Color::from_hsv({farbton, SAETTIGUNG, 1.0}, static_cast<float>(deckkraft));
}

void PrismaStern::zeichne(engine::DrawList& ziel, engine::Vec2 mitte, double radius, double zeit,
                          double deckkraft) {
    const auto punkte = sternpunkte(mitte, radius);
    const engine::Color weiss{1, 1, 1, static_cast<float>(deckkraft)};
    for (int i = 0; i < 10; ++i) {
        // Colour 10 equals colour 0, which closes the ring without a seam.
        ziel.draw_polygon_colors(
            {mitte, punkte[i], punkte[(i + 1) % 10]},
            {weiss, randfarbe(i, zeit, deckkraft), randfarbe(i + 1, zeit, deckkraft)});
    }
    ziel.draw_circle(mitte + engine::Vec2{-0.18, -0.22} * radius, 0.14 * radius,
                     {1, 1, 1, static_cast<float>(0.8 * deckkraft)});
}

}  // namespace glimmaro
