/*
 * Draws an animated sea chart of size area, painting from back to front in draw(): water, islands,
 * river, waves, compass, boat. process() advances zeit_ and asks for a redraw, and zeit_ moves
 * only the waves and the boat. Islands, compass and boat hang on area, while their radii and sizes
 * are fixed in pixels. The island centres are shared between drawing and wave placement, so moving
 * one also moves the zone kept free of waves.
 */
#include "ui/maps/MapBackdrop.h"

#include <cmath>
#include <numbers>

#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int kKlecksPunkte = 26;
constexpr int kWellen = 26;

constexpr Color kMeer = hex_farbe(0x1e6f9e);
constexpr Color kTiefe = hex_farbe(0x155a85);
constexpr Color kFlach = hex_farbe(0x5ec4d6);
constexpr Color kSand = hex_farbe(0xecd9a0);
constexpr Color kLand = hex_farbe(0x79bf6b);
constexpr Color kDunkel = hex_farbe(0x5aa04f);
constexpr Color kFluss = hex_farbe(0x8fd8e8);
constexpr Color kRumpf = hex_farbe(0x8a5a3a);
constexpr Color kMast = hex_farbe(0x5a3a24);
constexpr Color kSegel = hex_farbe(0xf4f0e4);

Vec2 insel_a(Vec2 area) {
    return {0.3 * area.x, 0.3 * area.y};
}
Vec2 insel_b(Vec2 area) {
    return {0.86 * area.x, 0.14 * area.y};
}
constexpr double kRadiusA = 190;
constexpr double kRadiusB = 90;

Color weiss(float alpha) {
    return {1, 1, 1, alpha};
}

}  // namespace

MapBackdrop::MapBackdrop() : engine::Node2D("MapBackdrop") {}

// Two sine waves bend a circle, so the radius stays between 0.73 and 1.27 times the given one. The
// factors 3 and 7 must be whole numbers, or the outline would not close where t comes round to its
// start.
std::vector<Vec2> MapBackdrop::klecks(Vec2 mitte, double radius, double pa, double pb) {
    std::vector<Vec2> punkte;
    punkte.reserve(kKlecksPunkte);
    for (int i = 0; i < kKlecksPunkte; ++i) {
        const double t = 2 * std::numbers::pi * i / kKlecksPunkte;
        const double r = radius * (1 + 0.18 * std::sin(3 * t + pa) + 0.09 * std::sin(7 * t + pb));
        punkte.push_back(mitte + Vec2{std::cos(t), std::sin(t)} * r);
    }
    return punkte;
}

std::vector<MapBackdrop::Welle> MapBackdrop::wellen(Vec2 area) {
    // A fresh generator with the same seed on each call yields the same places for the same area.
    engine::Rng rng(SAAT);
    std::vector<Welle> aus;
    for (int i = 0; i < kWellen; ++i) {
        // Both draws are made for skipped tries too, so the places never shift.
        const double x = rng.randf_range(30, area.x - 30);
        const double y = rng.randf_range(30, area.y - 30);
        const Vec2 p{x, y};
        // Keeps waves off the islands; the distances must grow along with kRadiusA and kRadiusB.
        if (p.distance_to(insel_a(area)) < 250 || p.distance_to(insel_b(area)) < 140)
            continue;
        // The try number is kept, not the position in the list, so a wave's drift phase does not
        // depend on how many tries were skipped.
        aus.push_back({p, i});
    }
    return aus;
}

// Bobs 2.5 pixels up and down about a fixed point.
Vec2 MapBackdrop::boot(Vec2 area, double zeit) {
    return {0.58 * area.x, 0.16 * area.y + 2.5 * std::sin(1.4 * zeit)};
}

void MapBackdrop::process(double delta) {
    zeit_ += delta;
    queue_redraw();
}

// Paints from the largest blob to the smallest, since each covers the middle of the one before.
// The shared phases give shallows, beach and land the same outline at different scales; the dark
// patch swaps them to look different.
void MapBackdrop::insel(engine::DrawList& list, Vec2 mitte, double r, int versatz) const {
    const double pa = versatz * 1.7;
    const double pb = versatz * 3.1;
    list.draw_polygon(klecks(mitte, 1.5 * r, pa, pb), kFlach.with_alpha(0.5f));
    list.draw_polygon(klecks(mitte, 1.28 * r, pa, pb), kFlach.with_alpha(0.75f));
    list.draw_polygon(klecks(mitte, 1.08 * r, pa, pb), kSand);
    list.draw_polygon(klecks(mitte, 0.85 * r, pa, pb), kLand);
    list.draw_polygon(klecks(mitte + Vec2{0.15 * r, -0.12 * r}, 0.45 * r, pb, pa), kDunkel);
}

void MapBackdrop::kompass(engine::DrawList& list) const {
    const Vec2 c{area.x - 90, area.y - 90};
    list.draw_circle(c, 34, weiss(0.18f));
    list.draw_arc(c, 34, 0, 2 * std::numbers::pi, 32, weiss(0.5f), 2);
    // North first, then a quarter turn each.
    const Vec2 richtungen[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 d = richtungen[i];
        // At right angles to the direction: north (0, -1) gives (1, 0), so its needle has a base
        // 12 wide at the centre and its tip 28 above.
        const Vec2 quer{-d.y, d.x};
        list.draw_polygon({c + d * 28, c + quer * 6, c - quer * 6}, weiss(i == 0 ? 0.6f : 0.35f));
    }
    const engine::Gui* gui = engine::Gui::of(this);
    const auto& font = gui ? gui->fallback_font() : nullptr;
    // Without a font only the letter is left out; disc and needles are drawn already.
    if (!font)
        return;
    engine::LayoutOptions o;
    o.size = 34;
    list.draw_text(font->layout("N", o), c + Vec2{-5, -40}, engine::TextStyle{weiss(0.7f)});
}

void MapBackdrop::draw(engine::DrawList& list) {
    const double w = area.x;
    const double h = area.y;
    list.draw_rect({0, 0, w, h}, kMeer);
    list.draw_rect({0, 0.55 * h, w, 0.45 * h}, kTiefe);

    insel(list, insel_a(area), kRadiusA, 1);
    insel(list, insel_b(area), kRadiusB, 2);

    std::vector<Vec2> fluss;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        // Runs from the island's centre to 190 pixels below it, swaying sideways and ending about
        // 53 pixels to the left.
        fluss.push_back(insel_a(area) + Vec2{26 * std::sin(4.2 * t) - 30 * t, kRadiusA * t});
    }
    list.draw_polyline(fluss, kFluss, 14);
    // The narrower stroke lies on the wider one, which leaves a paler rim on both sides.
    list.draw_polyline(fluss, kFlach, 8);

    for (const Welle& welle : wellen(area)) {
        // Each wave swings 3 pixels either way, with its number as phase so that they do not all
        // move in step. With y pointing down, the arc angles trace the upper part of a circle, a
        // crest.
        const double drift = 3 * std::sin(0.8 * zeit_ + welle.nummer);
        list.draw_arc(welle.punkt + Vec2{drift, 0}, 11, 1.15 * std::numbers::pi,
                      1.85 * std::numbers::pi, 10, weiss(0.35f), 2);
        list.draw_arc(welle.punkt + Vec2{drift + 14, 4}, 8, 1.15 * std::numbers::pi,
                      1.85 * std::numbers::pi, 8, weiss(0.25f), 2);
    }

    kompass(list);

    const Vec2 b = boot(area, zeit_);
    list.draw_polygon({b + Vec2{-26, 0}, b + Vec2{26, 0}, b + Vec2{16, 12}, b + Vec2{-16, 12}},
                      kRumpf);
    list.draw_line(b, b + Vec2{0, -30}, kMast, 3);
    list.draw_polygon({b + Vec2{2, -30}, b + Vec2{24, -8}, b + Vec2{2, -8}}, kSegel);
}

}  // namespace glimmaro
