/*
 * Draws a beach-house area, a jetty or a crate out of plain shapes and decides when such a drawing
 * replaces a picture. `im_kasten` asks for the picture first; without one it takes the proportions
 * from `groesse`, scales them into the box and adds a `StrandErsatz` of that size. `draw` then
 * picks a shape by `art_` and passes on the current size, and the shape routines place nearly
 * everything as fractions of it. Progress and tint are fixed at construction.
 */
#include "ui/menu/StrandErsatz.h"

#include <algorithm>

#include "engine/gui/TextureRect.h"
#include "engine/os/StableHash.h"
#include "engine/render/DrawList.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

constexpr Color kHolz = hex_farbe(0xc99a5b);
constexpr Color kHolzDunkel = hex_farbe(0x8a5a2e);
constexpr Color kDach = hex_farbe(0xb5533c);
constexpr Color kWand = hex_farbe(0xf0dcb0);
constexpr Color kFenster = hex_farbe(0x9fd8ef);
constexpr Color kKiste = hex_farbe(0xe8b04a);
constexpr Color kKontur = UiTheme::DEEP.with_alpha(0.55f);
constexpr double kLinie = 2.0;

// A hue of its own for every style or piece id, the same on every machine.
Color farbe_aus(const std::string& kennung, Color ohne) {
    // Plain ids leave before the hash, so they keep the caller's colour instead of getting a hue.
    if (kennung.empty() || kennung == "standard")
        return ohne;
    // The hash is cut to a whole degree and scaled to 0..1: a hash of 725 gives 5, a hue of about
    // 0.014. With 360 steps, two ids can share a colour.
    const double ton = static_cast<double>(engine::StableHash::hash32(kennung) % 360u) / 360.0;
    return Color::from_hsv({ton, 0.38, 0.96});
}

// The outline goes on after the fill, which would otherwise paint over it.
void kasten(engine::DrawList& list, const Rect2& r, Color fuellung) {
    list.draw_rect(r, fuellung);
    list.draw_rect(r, kKontur, false, kLinie);
}

}  // namespace

// Progress is clamped here, so the thresholds in `draw` and `haus` can count on 0..1. Only the
// crate and the house walls use the tint.
StrandErsatz::StrandErsatz(Art art, double fortschritt, const std::string& farbe_von)
    : engine::Control("ersatz"),
      art_(art),
      fortschritt_(std::clamp(fortschritt, 0.0, 1.0)),
      farbe_(farbe_aus(farbe_von, art == Art::Stueck ? kKiste : kWand)) {}

Vec2 StrandErsatz::groesse(Art art, double fortschritt) {
    switch (art) {
        case Art::Flach:
            return {100, 30};
        case Art::Stueck:
            return {60, 56};
        case Art::Bereich:
            break;
    }
    // Each stage stands a little taller than the one before.
    const double p = std::clamp(fortschritt, 0.0, 1.0);
    // The extra 18 make room for the pennant and share the 0.99 threshold with `haus`. Progress 0
    // gives a height of 34, 0.5 gives 67 and 1 gives 34 + 66 + 18 = 118.
    return {100, 34 + 66 * p + (p >= 0.99 ? 18 : 0)};
}

std::unique_ptr<engine::Control> StrandErsatz::im_kasten(const std::string& bild, Vec2 kasten,
                                                         Art art, double fortschritt,
                                                         const std::string& farbe_von,
                                                         std::string_view woher) {
    auto halter = std::make_unique<engine::Control>("bild");
    halter->set_custom_minimum_size(kasten);
    halter->set_mouse_filter(engine::MouseFilter::Ignore);
    if (Bilder::inhalt_gibt_es(bild, woher)) {
        auto* pic = halter->add_child<engine::TextureRect>(Bilder::laden(bild), "bild");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
        pic->set_offsets_preset(engine::LayoutPreset::FullRect);
        pic->set_meta("bild", bild);
        return halter;
    }
    const Vec2 eigen = groesse(art, fortschritt);
    // The smaller ratio keeps the whole shape inside the box. A crate of 60 by 56 in a box of 120
    // by 120 gets factor 2, not 2.14, so it measures 120 by 112 and starts 8 below the top.
    const double faktor = std::min(kasten.x / eigen.x, kasten.y / eigen.y);
    const Vec2 s = eigen * faktor;
    auto* ersatz = halter->add_child<StrandErsatz>(art, fortschritt, farbe_von);
    ersatz->set_mouse_filter(engine::MouseFilter::Ignore);
    // Standing on the bottom of its box, like the pictures on the beach.
    ersatz->set_offsets((kasten.x - s.x) / 2, kasten.y - s.y, (kasten.x + s.x) / 2, kasten.y);
    return halter;
}

void StrandErsatz::draw(engine::DrawList& list) {
    const Vec2 s = size();
    if (s.x <= 0 || s.y <= 0)
        return;
    switch (art_) {
        case Art::Flach:
            steg(list, s);
            return;
        case Art::Stueck:
            kiste(list, s);
            return;
        case Art::Bereich:
            if (fortschritt_ < 0.01)
                haufen(list, s);
            else
                haus(list, s);
            return;
    }
}

void StrandErsatz::haufen(engine::DrawList& list, Vec2 s) const {
    // Three planks on a heap, the top one askew.
    const double h = s.y / 3.2;
    // Dividing the height by 3.2 leaves room for the tilt: at a height of 32 a plank is 10 thick,
    // the lower two cover 12 to 32 and the top one is centred at 6.
    kasten(list, {{s.x * 0.04, s.y - h}, {s.x * 0.92, h}}, kHolz);
    kasten(list, {{s.x * 0.12, s.y - 2 * h}, {s.x * 0.74, h}}, kHolz.darkened(0.08f));
    // The origin moves to the middle of the top plank, so its rectangle is given around zero and
    // turns about its own centre.
    list.set_transform(Vec2{s.x * 0.5, s.y - 2.6 * h}, -0.12);
    kasten(list, {{-s.x * 0.3, -h * 0.5}, {s.x * 0.6, h}}, kHolz.lightened(0.08f));
    // Without this, later drawing in the same list would stay shifted and turned.
    list.reset_transform();
}

void StrandErsatz::haus(engine::DrawList& list, Vec2 s) const {
    // The house grows by thresholds: below 0.3 only the frame, from 0.3 walls, roof and door, from
    // 0.6 the windows, from 0.99 the pennant.
    if (fortschritt_ < 0.3) {
        // A foundation with the first posts of its frame.
        kasten(list, {{s.x * 0.04, s.y * 0.78}, {s.x * 0.92, s.y * 0.22}}, kHolzDunkel);
        for (double x : {0.1, 0.36, 0.62, 0.86})
            kasten(list, {{s.x * x, s.y * 0.12}, {s.x * 0.05, s.y * 0.66}}, kHolz);
        return;
    }
    // The finished house flies a pennant above its roof.
    const bool wimpel = fortschritt_ >= 0.99;
    // The ridge drops only to free a strip for the pennant. At a height of 118 it lies at 18.88
    // and the eaves at about 60.5; without a pennant the ridge touches the top edge.
    const double first = wimpel ? s.y * 0.16 : 0.0;
    const double dach_unten = first + (s.y - first) * 0.42;
    const Rect2 wand{{s.x * 0.08, dach_unten}, {s.x * 0.84, s.y - dach_unten}};
    kasten(list, wand, farbe_);
    // The eaves reach 2 below the top of the wall, so the roof, drawn later, covers the outline
    // there.
    const std::vector<Vec2> dach = {{0, dach_unten + 2}, {s.x * 0.5, first}, {s.x, dach_unten + 2}};
    list.draw_polygon(dach, kDach);
    list.draw_polyline(dach, kKontur, kLinie, true);
    const double tuer_b = s.x * 0.16, tuer_h = wand.size.y * 0.55;
    kasten(list, {{s.x * 0.5 - tuer_b / 2, s.y - tuer_h}, {tuer_b, tuer_h}}, kHolzDunkel);
    if (fortschritt_ >= 0.6) {
        const double f = s.x * 0.13;
        for (double x : {0.2, 0.67})
            kasten(list, {{s.x * x, dach_unten + wand.size.y * 0.2}, {f, f * 0.8}}, kFenster);
    }
    if (wimpel) {
        list.draw_line({s.x * 0.5, first}, {s.x * 0.5, 0}, kHolzDunkel, kLinie);
        list.draw_polygon({{s.x * 0.5, 0}, {s.x * 0.64, first * 0.3}, {s.x * 0.5, first * 0.6}},
                          UiTheme::BRASS);
    }
}

void StrandErsatz::steg(engine::DrawList& list, Vec2 s) const {
    const double deck = s.y * 0.45;
    for (double x : {0.06, 0.32, 0.58, 0.86})
        kasten(list, {{s.x * x, deck}, {s.x * 0.06, s.y - deck}}, kHolzDunkel);
    kasten(list, {{0, 0}, {s.x, deck}}, kHolz);
    // Seven gaps make eight boards: at a width of 100 they run from 12.5 to 87.5. Stopping 1 short
    // of the width keeps an eighth line off the right edge, even if the sum comes out slightly
    // low.
    for (double x = s.x / 8; x < s.x - 1; x += s.x / 8)
        list.draw_line({x, 2}, {x, deck - 2}, kKontur, 1.0);
}

void StrandErsatz::kiste(engine::DrawList& list, Vec2 s) const {
    const double deckel = s.y * 0.28;
    kasten(list, {{s.x * 0.06, deckel}, {s.x * 0.88, s.y - deckel}}, farbe_);
    kasten(list, {{0, 0}, {s.x, deckel}}, farbe_.lightened(0.2f));
    // Drawn last so that the band runs over both the lid and the box.
    list.draw_rect({{s.x * 0.44, 0}, {s.x * 0.12, s.y}}, UiTheme::BRASS.darkened(0.2f));
}

}  // namespace glimmaro
