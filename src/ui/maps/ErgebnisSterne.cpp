/*
 * Runs the star animation from one clock: process advances zeit_, plays the sounds that have come
 * due and asks for a redraw, and draw derives each star's size and glow from the same clock. The
 * star count is clamped on entering the tree, before it is used to pace the sounds.
 */
#include "ui/maps/ErgebnisSterne.h"

#include <algorithm>
#include <cmath>

#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/render/DrawList.h"
#include "ui/PrismaStern.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {

constexpr engine::Color kSchein{1.0f, 0.86f, 0.4f, 1.0f};
constexpr engine::Color kKontur{0.05f, 0.13f, 0.19f, 0.8f};
constexpr engine::Color kGold{1.0f, 0.82f, 0.24f, 1.0f};
constexpr engine::Color kLeer{0.48f, 0.58f, 0.64f, 0.55f};
constexpr engine::Color kGlanz{1.0f, 0.96f, 0.74f, 0.9f};

// Growth from 0 to 1. Star 1 starts at 0.22 seconds and is full about 0.29 seconds later.
double wachsen(int i, double t) {
    return std::clamp((t - i * ErgebnisSterne::TAKT) * ErgebnisSterne::WACHSTUM, 0.0, 1.0);
}

}  // namespace

ErgebnisSterne::ErgebnisSterne() : engine::Control("ErgebnisSterne") {}

void ErgebnisSterne::enter_tree() {
    engine::Control::enter_tree();
    // Also keeps the index into the three entries of TONHOEHEN in range.
    stars = std::clamp(stars, 0, 3);
    set_mouse_filter(antippbar ? engine::MouseFilter::Stop : engine::MouseFilter::Ignore);
}

double ErgebnisSterne::groesse(int i, int stars, double t) {
    if (i >= stars)
        return 0.9;
    const double e = wachsen(i, t);
    // The offset `i` shifts the wave, so the stars do not breathe in step.
    return e < 1.0 ? 0.55 + 0.45 * e : 1.0 + 0.03 * std::sin(2.2 * t + i);
}

void ErgebnisSterne::process(double delta) {
    zeit_ += delta;
    // A loop, so a long frame catches up: a first step of 0.5 seconds sounds all three stars.
    while (toene_ < stars && zeit_ >= toene_ * TAKT) {
        if (auto* audio = Registry::get<AudioDirector>())
            audio->spiele_ton("stern", TONHOEHEN[toene_]);
        ++toene_;
    }
    queue_redraw();
}

void ErgebnisSterne::draw(engine::DrawList& list) {
    const engine::Vec2 s = size();
    const double r = std::min(s.x / 3.6, s.y) * 0.44;
    for (int i = 0; i < 3; ++i) {
        // Centres lie at 20, 50 and 80 percent of the width.
        const engine::Vec2 mitte{s.x * (0.5 + (i - 1) * 0.3), s.y * 0.52};
        const bool gold = i < stars;
        const double g = r * groesse(i, stars, zeit_);
        if (gold) {
            engine::Color schein = kSchein;
            schein.a = static_cast<float>(0.16 * wachsen(i, zeit_));
            list.draw_circle(mitte, 1.25 * g, schein);
        }
        // The outline is the same star 5 larger, drawn first so that only its rim stays visible.
        list.draw_polygon(PrismaStern::sternpunkte(mitte, g + 5), kKontur);
        list.draw_polygon(PrismaStern::sternpunkte(mitte, g), gold ? kGold : kLeer);
        if (gold)
            list.draw_polygon(PrismaStern::sternpunkte(mitte - engine::Vec2{0, 0.12 * g}, 0.42 * g),
                              kGlanz);
    }
}

void ErgebnisSterne::gui_input(const engine::InputEvent& event) {
    if (!antippbar || !UiTheme::ist_tipp(event))
        return;
    accept_event();
    angetippt.emit();
}

}  // namespace glimmaro
