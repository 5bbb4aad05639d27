/*
 * Shows a basin in which found species from the save's codex swim, limited to the rarities of the
 * chosen filter level. Entering the tree picks a background painting, then ready fills the basin
 * through `neu_besetzen`, which has to run again before a changed filter shows. Each frame
 * `process` advances `zeit_`, moves the fish widgets and requests a redraw. Drawing keeps no state
 * of its own: light, bubbles and grass follow from `zeit_` and the current size, while fish
 * positions are kept as fractions of the basin and turned into pixels every frame.
 */
#include "ui/collection/AquariumAnsicht.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/ContentDB.h"
#include "content/Rarity.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/io/Value.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "ui/Bilder.h"
#include "ui/collection/SchwimmendesTier.h"

namespace glimmaro {

using engine::Color;
using engine::Value;
using engine::Vec2;

namespace {

constexpr Color kWasserOben{0x1a / 255.0f, 0x7f / 255.0f, 0xae / 255.0f, 1.0f};
constexpr Color kWasserUnten{0x06 / 255.0f, 0x20 / 255.0f, 0x33 / 255.0f, 1.0f};
constexpr Color kSand{0x14 / 255.0f, 0x40 / 255.0f, 0x4f / 255.0f, 1.0f};
constexpr Color kSandKante{0.62f, 0.86f, 0.95f, 0.3f};
constexpr Color kGrasDunkel{0.16f, 0.52f, 0.42f, 1.0f};
constexpr Color kGrasHell{0.3f, 0.68f, 0.48f, 1.0f};
// The low alpha lets whatever lies behind a beam show through, and makes overlapping beams add up.
constexpr Color kLicht{0.75f, 0.94f, 1.0f, 0.055f};
constexpr Color kBlase{0.85f, 0.96f, 1.0f, 0.16f};

double frac(double v) {
    return v - std::floor(v);
}

}  // namespace

// The save stores a position in this list, so reordering entries changes what existing saves mean.
// The length is repeated as the upper bound 4 in `filter_stufe` and the modulus 5 in
// `filter_weiter`.
const std::array<AquariumAnsicht::Stufe, 5>& AquariumAnsicht::FILTER() {
    static const std::array<Stufe, 5> stufen = {{
        {"UI_RIFF_OHNE_HAEUFIG",
         {Rarity::UNGEWOEHNLICH, Rarity::SELTEN, Rarity::SEHR_SELTEN, Rarity::PHANTOM}},
        {"UI_RIFF_ALLE",
         {Rarity::HAEUFIG, Rarity::UNGEWOEHNLICH, Rarity::SELTEN, Rarity::SEHR_SELTEN,
          Rarity::PHANTOM}},
        {"UI_RIFF_AB_SELTEN", {Rarity::SELTEN, Rarity::SEHR_SELTEN, Rarity::PHANTOM}},
        {"UI_RIFF_AB_SEHR_SELTEN", {Rarity::SEHR_SELTEN, Rarity::PHANTOM}},
        {"UI_RIFF_NUR_PHANTOM", {Rarity::PHANTOM}},
    }};
    return stufen;
}

// Without save data the level is 0, which leaves out HAEUFIG. The clamp keeps a stored value such
// as 9 at 4, so `filter` can index the list unchecked.
int AquariumAnsicht::filter_stufe() {
    const Value* d = SaveSystem::registered_data();
    const auto stufe = d ? engine::as_int(engine::member(*d, FILTER_SCHLUESSEL), 0) : 0;
    return static_cast<int>(std::clamp<std::int64_t>(stufe, 0, 4));
}

std::vector<std::string> AquariumAnsicht::filter() {
    const auto& liste = FILTER()[static_cast<std::size_t>(filter_stufe())].seltenheiten;
    return {liste.begin(), liste.end()};
}

void AquariumAnsicht::filter_weiter() {
    auto* save = Registry::get<SaveSystem>();
    if (!save)
        return;
    // Level 4 wraps to 0. Only the saved number changes here; the fish stay until `neu_besetzen`
    // reads it.
    save->data()[FILTER_SCHLUESSEL] = (filter_stufe() + 1) % 5;
    save->save_game();
}

AquariumAnsicht::AquariumAnsicht() : engine::Control("AquariumAnsicht") {
    set_mouse_filter(engine::MouseFilter::Ignore);
    set_clip_contents(true);
}

AquariumAnsicht::~AquariumAnsicht() = default;

void AquariumAnsicht::enter_tree() {
    engine::Control::enter_tree();
    // The first name that exists wins, so HINTERGRUND_ALT is tried only when HINTERGRUND is
    // missing.
    for (const char* name : {HINTERGRUND, HINTERGRUND_ALT}) {
        if (Bilder::gibt_es(name)) {
            gemaelde_name_ = name;
            gemaelde_ = Bilder::laden(name);
            break;
        }
    }
}

void AquariumAnsicht::ready() {
    engine::Control::ready();
    neu_besetzen();
}

void AquariumAnsicht::neu_besetzen() {
    for (Tier& t : tiere_) {
        if (t.widget)
            t.widget->queue_free();
    }
    // The widgets are only queued for freeing, so their entries must go now to keep `bewegen` from
    // reaching them later.
    tiere_.clear();

    // In the order the collection gained them; a species the content no
    // longer holds, or one without a picture, cannot swim.
    const auto* db = Registry::get<ContentDB>();
    const Value* d = SaveSystem::registered_data();
    const std::vector<std::string> erlaubt = filter();
    std::vector<std::shared_ptr<const FishSpecies>> kandidaten;
    if (db && d) {
        for (const auto& [id, eintrag] : engine::as_dict(engine::member(*d, "codex")).items()) {
            auto art = db->fish(id);
            if (art && art->hat_bild() &&
                std::find(erlaubt.begin(), erlaubt.end(), art->rarity) != erlaubt.end())
                kandidaten.push_back(std::move(art));
        }
    }
    // Rarest first, so the cut to BESATZ drops the commonest. The stable sort keeps the collection
    // order within one rarity.
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const auto& a, const auto& b) {
        return Rarity::rank(a->rarity) > Rarity::rank(b->rarity);
    });
    // Counted before the cut, so it can exceed the number of fish swimming.
    anzahl_passend = static_cast<int>(kandidaten.size());
    const int n = std::min(anzahl_passend, BESATZ);

    for (int i = 0; i < n; ++i) {
        const FishSpecies& art = *kandidaten[static_cast<std::size_t>(i)];
        Tier t;
        t.art = art.id;
        // One depth value scales width, speed and bobbing together, so smaller fish also tend to
        // be slower, as if further away.
        t.tiefe = rng_.randf_range(0.55, 1.0);
        auto widget = std::make_unique<SchwimmendesTier>();
        widget->setze_art(art);
        t.widget = add_child(std::move(widget));
        t.proportion = art.aspect();
        t.y = rng_.randf_range(0.14, BODEN - 0.16);
        // Each fish starts near the middle of its own equal slot between the margins: with n = 4
        // the slot centres lie at 1/8, 3/8, 5/8 and 7/8 of that span. With n = 0 the loop never
        // runs, so nothing divides by zero.
        t.x = std::clamp(RAND + (1.0 - 2 * RAND) * (i + 0.5) / n + rng_.randf_range(-0.02, 0.02),
                         0.1, 0.9);
        t.breite = 0.1 * t.tiefe;
        t.tempo = rng_.randf_range(0.018, 0.045) * t.tiefe;
        t.richtung = rng_.randf() < 0.5 ? 1 : -1;
        t.phase = rng_.randf_range(0.0, 2.0 * std::numbers::pi);
        tiere_.push_back(std::move(t));
    }
    // A step of zero time gives the new widgets their size and place without moving them.
    bewegen(0.0);
}

void AquariumAnsicht::process(double delta) {
    engine::Control::process(delta);
    zeit_ += delta;
    bewegen(delta);
}

void AquariumAnsicht::bewegen(double delta) {
    const double w = size().x, h = size().y;
    for (Tier& t : tiere_) {
        if (!t.widget)
            continue;
        t.x += t.tempo * t.richtung * delta;
        // At depth 1.0 the width is 0.1, so the fish turns at 0.06 and 0.94, just before its edge
        // meets the wall.
        const double halb = t.breite / 2 + 0.01;
        if (t.x > 1 - halb) {
            t.x = 1 - halb;
            // The direction is set, not flipped, so a fish put back at the wall after a long frame
            // cannot turn into it again.
            t.richtung = -1;
        } else if (t.x < halb) {
            t.x = halb;
            t.richtung = 1;
        }
        t.widget->nach_links = t.richtung == -1;
        const double breite_px = w * t.breite, hoehe_px = breite_px * t.proportion;
        t.widget->set_size({breite_px, hoehe_px});
        t.widget->set_position(
            {w * t.x - breite_px / 2,
             h * t.y + std::sin(zeit_ * 0.9 + t.phase) * 9 * t.tiefe - hoehe_px / 2});
    }
    queue_redraw();
}

// --- drawing ---------------------------------------------------------------------------

void AquariumAnsicht::draw(engine::DrawList& list) {
    // An empty basin would give `gemaelde` a scale of zero to divide by.
    if (size().x <= 0 || size().y <= 0)
        return;
    if (hat_gemaelde()) {
        gemaelde(list);
        licht_und_blasen(list);
        return;
    }
    wasser(list);
    licht_und_blasen(list);
    // Drawn after the light, so the sand covers the lower ends of the beams.
    sand_und_gras(list);
}

void AquariumAnsicht::gemaelde(engine::DrawList& list) const {
    if (!gemaelde_ || gemaelde_->size().x <= 0 || gemaelde_->size().y <= 0)
        return;
    const Vec2 bild = gemaelde_->size();
    // Covers the basin, centred; the overhang is cut off.
    const double massstab = std::max(size().x / bild.x, size().y / bild.y);
    // The visible part in picture pixels. A basin of 1000 x 500 and a picture of 800 x 800 give
    // scale 1.25 and a part of 800 x 400, taken from 200 down.
    const Vec2 sicht = size() / massstab;
    list.draw_texture_rect_region(gemaelde_, {{0, 0}, size()}, {(bild - sicht) * 0.5, sicht});
}

void AquariumAnsicht::wasser(engine::DrawList& list) const {
    const double h = size().y;
    for (int i = 0; i < 24; ++i) {
        const double t = i / 23.0;
        list.draw_rect({0, h * t, size().x, h / 24 + 2}, kWasserOben.lerp(kWasserUnten, float(t)));
    }
}

void AquariumAnsicht::licht_und_blasen(engine::DrawList& list) const {
    const double w = size().x, h = size().y, zeit = zeit_;
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.14 + 0.24 * i) + std::sin(zeit * 0.25 + i) * 24;
        list.draw_polygon({{x - 26, 0}, {x + 26, 0}, {x + 96, 0.8 * h}, {x - 6, 0.8 * h}}, kLicht);
    }
    for (int i = 0; i < 14; ++i) {
        const double v = i * 0.61803;
        // Runs from 0 to 1 in about 11 seconds, then jumps back, so a bubble leaving the top
        // starts again at the bottom. The offset `v` spreads the bubbles over the height.
        const double r = frac(zeit * 0.09 + v);
        const Vec2 mitte{w * frac(v * 3.7) + std::sin(zeit * 1.1 + v * 9) * 9, h * (1 - r)};
        list.draw_circle(mitte, 2 + std::fmod(v * 11, 3.0), kBlase);
    }
}

// Takes `t` as a fraction of the width. Sand and grass both use it, which keeps the tufts rooted
// on the drawn edge.
double AquariumAnsicht::sandlinie(double t) const {
    const double h = size().y;
    return h * BODEN + std::sin(t * 7.3) * h * 0.022 + std::sin(t * 2.1 + 1.3) * h * 0.016;
}

void AquariumAnsicht::sand_und_gras(engine::DrawList& list) const {
    const double w = size().x, h = size().y;
    std::vector<Vec2> linie;
    for (int k = 0; k <= 48; ++k)
        linie.push_back({w * k / 48.0, sandlinie(k / 48.0)});
    std::vector<Vec2> flaeche = linie;
    // Bottom right before bottom left: the line ends at the right, so the reverse order would make
    // the outline cross itself.
    flaeche.push_back({w, h});
    flaeche.push_back({0, h});
    list.draw_polygon(flaeche, kSand);
    list.draw_polyline(linie, kSandKante, 2.0);

    for (int i = 0; i < 11; ++i) {
        const double t = (i + 0.5) / 11;
        const Vec2 fuss{w * t, sandlinie(t) + 6};
        const double hoehe = h * (0.1 + 0.07 * frac(i * 0.37));
        const Color farbe = kGrasDunkel.lerp(kGrasHell, float(frac(i * 0.61)));
        for (int k = 0; k < 5; ++k) {
            const double versatz = (k - 2) * 8.0;
            const double neigung = std::sin(zeit_ * 0.7 + i * 0.8 + k * 0.4) * hoehe * 0.26;
            // The middle blade gets the full height, the outer two about 0.71 of it, which rounds
            // the tuft. Only the tips sway; the roots stay put.
            const double laenge = hoehe * (0.65 + 0.35 * std::cos((k - 2) * 0.7));
            list.draw_line(fuss + Vec2{versatz, 0}, fuss + Vec2{versatz + neigung, -laenge}, farbe,
                           7.0);
        }
    }
}

}  // namespace glimmaro
