/*
 * Turns the biomes' map positions, or their place in the order, into pixel points for the badges.
 * punkte runs the steps as a chain: base point, pushing apart, clamping to the margins, dodging
 * the header. The later steps have the last word, so two badges may end up closer than the pushing
 * left them. No state is kept; the same input gives the same points.
 */
#include "ui/maps/WorldMapLayout.h"

#include <algorithm>
#include <cmath>

namespace glimmaro {

using engine::Rect2;
using engine::Vec2;

namespace {

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

std::optional<Vec2> WorldMapLayout::position(const engine::Value& biom) {
    const engine::Value& lage = engine::member(biom, "map_position");
    if (!lage.is_array() || lage.size() < 2 || !lage[0].is_number() || !lage[1].is_number())
        return std::nullopt;
    return Vec2{engine::as_real(lage[0]), engine::as_real(lage[1])};
}

// Only the width decides; a map wider than that keeps its height whatever it is.
Vec2 WorldMapLayout::karte(Vec2 flaeche) {
    return flaeche.x < 100 ? ERSATZ_KARTE : flaeche;
}

Vec2 WorldMapLayout::grundpunkt(std::optional<Vec2> lage, std::size_t i, std::size_t n,
                                Vec2 karte) {
    const double w = karte.x;
    const double h = karte.y;
    if (lage && lage->x >= 0) {
        // The fractions span the area inside the margins: on a 1280 wide map, 0 lands at 128, 0.5
        // at 640 and 1 at 1152.
        return {lerp(RAND_X * w, (1 - RAND_X) * w, lage->x),
                lerp(RAND_OBEN * h, (1 - RAND_UNTEN) * h, lage->y)};
    }
    // Every biome keeps the slot of its place in the whole order.
    const double t = n <= 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
    // Runs from lower left to upper right: on 1280 x 720 from (256, 504) to (1088, 216).
    return {w * lerp(0.2, 0.85, t), h * (0.7 - 0.4 * t)};
}

void WorldMapLayout::entspannen(std::vector<Vec2>& punkte, double d) {
    for (int durchgang = 0; durchgang < ENTSPANNEN_DURCHGAENGE; ++durchgang) {
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            for (std::size_t j = i + 1; j < punkte.size(); ++j) {
                const Vec2 v = punkte[j] - punkte[i];
                const double l = v.length();
                // Points that coincide give no direction to push in, and dividing by their
                // distance would break the result, so they stay put.
                if (l < 0.01 || l >= d)
                    continue;
                // Both points take half of the missing distance: with d = 216 and l = 116 they
                // move 50 each.
                const Vec2 schub = v / l * (d - l) * 0.5;
                punkte[i] -= schub;
                punkte[j] += schub;
            }
        }
    }
}

Vec2 WorldMapLayout::geklemmt(Vec2 p, Vec2 karte) {
    return {std::clamp(p.x, RAND_X * karte.x, (1 - RAND_X) * karte.x),
            std::clamp(p.y, RAND_OBEN * karte.y, (1 - RAND_UNTEN) * karte.y)};
}

Vec2 WorldMapLayout::kopf_ausweichen(Vec2 p, Rect2 kopf, Vec2 karte) {
    // Every badge counts as a picture badge here, whatever its real size.
    const double a = NODE_DIAMETER * ABZEICHEN_GROESSE / 2;
    const Rect2 feld = Rect2{p - Vec2{a, a}, {2 * a, 2 * a}}.grow(KOPF_PRUEFEN);
    if (!feld.intersects(kopf))
        return p;
    // Right of the header is tried first; below it is the way out when the right margin would be
    // crossed.
    const double rechts = kopf.end().x + a + KOPF_LUFT;
    if (rechts <= (1 - RAND_X) * karte.x)
        return {rechts, p.y};
    return {p.x, kopf.end().y + a + KOPF_LUFT};
}

std::vector<Vec2> WorldMapLayout::punkte(const std::vector<std::optional<Vec2>>& lagen, Vec2 karte,
                                         Rect2 kopf) {
    std::vector<Vec2> aus;
    aus.reserve(lagen.size());
    for (std::size_t i = 0; i < lagen.size(); ++i)
        aus.push_back(grundpunkt(lagen[i], i, lagen.size(), karte));
    entspannen(aus, ENTSPANNEN_ABSTAND * std::min(karte.x, karte.y));
    for (Vec2& p : aus)
        p = kopf_ausweichen(geklemmt(p, karte), kopf, karte);
    return aus;
}

double WorldMapLayout::schild_faktor(Vec2 schirm) {
    const Vec2 s = schirm.x <= 100 ? ERSATZ_SCHIRM : schirm;
    if (s.y <= 0 || s.x / s.y < 1.6)
        return 1.0;
    // A 1404 x 720 screen gives 0.9, hence font sizes 27 and 23.
    return std::clamp(s.x / 1560.0, 0.8, 1.0);
}

int WorldMapLayout::schriftgroesse(bool offen, Vec2 schirm) {
    return static_cast<int>(std::lround((offen ? 30 : 26) * schild_faktor(schirm)));
}

}  // namespace glimmaro
