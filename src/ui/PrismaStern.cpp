#include "ui/PrismaStern.h"

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace glimmaro {

namespace {

engine::Color aus_hsv(double h, double s, double v, double a) {
    const double sektor = h * 6.0;
    const int i = static_cast<int>(std::floor(sektor)) % 6;
    const double f = sektor - std::floor(sektor);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = v, g = t, b = p;
    switch (i) {
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        default:
            break;
    }
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
            static_cast<float>(a)};
}

}  // namespace

std::vector<engine::Vec2> PrismaStern::sternpunkte(engine::Vec2 mitte, double radius) {
    std::vector<engine::Vec2> punkte;
    punkte.reserve(10);
    for (int i = 0; i < 10; ++i) {
        const double winkel = (-90.0 + 36.0 * i) * std::numbers::pi / 180.0;
        const double r = i % 2 == 0 ? radius : radius * INNEN;
        punkte.push_back(mitte + engine::Vec2{std::cos(winkel), std::sin(winkel)} * r);
    }
    return punkte;
}

engine::Color PrismaStern::randfarbe(int i, double zeit, double deckkraft) {
    double farbton = std::fmod(i / 10.0 + zeit * WANDERUNG, 1.0);
    if (farbton < 0)
        farbton += 1.0;
    return aus_hsv(farbton, SAETTIGUNG, 1.0, deckkraft);
}

void PrismaStern::zeichne(engine::DrawList& ziel, engine::Vec2 mitte, double radius, double zeit,
                          double deckkraft) {
    const auto punkte = sternpunkte(mitte, radius);
    const engine::Color weiss{1, 1, 1, static_cast<float>(deckkraft)};
    for (int i = 0; i < 10; ++i) {
        ziel.draw_polygon_colors(
            {mitte, punkte[i], punkte[(i + 1) % 10]},
            {weiss, randfarbe(i, zeit, deckkraft), randfarbe(i + 1, zeit, deckkraft)});
    }
    ziel.draw_circle(mitte + engine::Vec2{-0.18, -0.22} * radius, 0.14 * radius,
                     {1, 1, 1, static_cast<float>(0.8 * deckkraft)});
}

}  // namespace glimmaro
