/*
 * Fills the menu's two parade layers with large fish that cross the screen again and again.
 * bauen() is the entry: arten() shuffles the species from kandidaten() and cuts the list to the
 * number of slots, bahn() turns a slot into size, direction and timing, and bahn_fahren() starts
 * the looping tween on the placed fish. One random generator, made in bauen(), serves both the
 * shuffle and the later passes.
 */
#include "ui/menu/PhantomParade.h"

#include <utility>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "core/Registry.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"
#include "engine/os/Rng.h"
#include "ui/collection/SchwimmendesTier.h"

namespace glimmaro {

using engine::Vec2;

namespace {

constexpr double kAussen = 40;
constexpr double kSinken = 30;
constexpr double kWartenJeSlot = 5.5;
constexpr float kZuWeiss = 0.35f;

// One loop is wait, crossing, then a jump back to the start edge at a new random height, so the
// wait precedes every pass and not just the first. The callback shares ownership of `rng`, which
// it still needs after bauen() has returned.
void bahn_fahren(SchwimmendesTier& tier, const PhantomParade::Bahn& b, Vec2 menue,
                 std::shared_ptr<engine::Rng> rng) {
    SchwimmendesTier* t = &tier;
    // Bound to the fish: the endless passes end with it.
    auto tween = tier.create_tween();
    tween->set_loops(0);
    tween->tween_interval(b.warten);
    tween
        ->tween_property<double>([t] { return t->position().x; },
                                 [t](double x) {
                                     t->set_position({x, t->position().y});
                                 },
                                 b.ziel_x, b.dauer)
        .set_trans(engine::Trans::Sine)
        .set_ease(engine::Ease::InOut);
    // Runs beside the crossing but in half its time: the fish reaches b.y + 30 midway and keeps
    // that height, wherever the pass began.
    tween->parallel()
        .tween_property<double>([t] { return t->position().y; },
                                [t](double y) {
                                    t->set_position({t->position().x, y});
                                },
                                b.y + kSinken, b.dauer / 2)
        .set_trans(engine::Trans::Sine)
        .set_ease(engine::Ease::InOut);
    tween->tween_callback([t, b, menue, rng] {
        t->set_position({b.start_x, menue.y * rng->randf_range(0.16, 0.6)});
    });
}

}  // namespace

std::vector<std::shared_ptr<const FishSpecies>> PhantomParade::kandidaten() {
    std::vector<std::shared_ptr<const FishSpecies>> aus;
    const auto* db = Registry::get<ContentDB>();
    if (!db)
        return aus;
    for (const char* id : MENUE_PHANTOME) {
        auto art = db->fish(id);
        if (art && art->hat_bild())
            aus.push_back(std::move(art));
    }
    return aus;
}

std::vector<std::shared_ptr<const FishSpecies>> PhantomParade::arten(engine::Rng& rng) {
    std::vector<std::shared_ptr<const FishSpecies>> aus = kandidaten();
    // Fisher-Yates through the game's own generator.
    for (std::size_t i = aus.size(); i > 1; --i) {
        const auto j =
            static_cast<std::size_t>(rng.randi_range(0, static_cast<std::int64_t>(i) - 1));
        std::swap(aus[i - 1], aus[j]);
    }
    if (aus.size() > PHANTOME_IM_BILD)
        aus.resize(PHANTOME_IM_BILD);
    return aus;
}

PhantomParade::Bahn PhantomParade::bahn(int slot, double aspect, Vec2 menue) {
    const auto p = static_cast<std::size_t>(slot);
    const double d = TIEFE[p];
    Bahn b;
    const double breite = 220 + (460 - 220) * d;
    b.groesse = {breite, breite * aspect};
    b.nach_links = slot % 2 == 0;
    const double rechts = menue.x + kAussen;
    const double links = -breite - kAussen;
    b.start_x = b.nach_links ? rechts : links;
    b.ziel_x = b.nach_links ? links : rechts;
    b.y = menue.y * ZEILE[p];
    b.dauer = 46 + (28 - 46) * d + 3 * slot;
    b.warten = kWartenJeSlot * slot;
    return b;
}

void PhantomParade::bauen(engine::Control& unten, engine::Control& oben, Vec2 menue) {
    auto rng = std::make_shared<engine::Rng>(engine::Rng::random_seed());
    const auto liste = arten(*rng);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const FishSpecies& art = *liste[i];
        const Bahn b = bahn(static_cast<int>(i), art.aspect(), menue);
        auto tier = std::make_unique<SchwimmendesTier>();
        tier->set_name("phantom_" + art.id);
        tier->nach_links = b.nach_links;
        tier->setze_art(art);
        const engine::Color ton = engine::Color::from_hex(art.sprite_tint, {1, 1, 1, 1});
        // The tint moves 35 % of the way to white and keeps its alpha: a channel of 0.2 becomes
        // 0.48.
        tier->set_farbe(ton.lerp({1, 1, 1, ton.a}, kZuWeiss));
        tier->set_custom_minimum_size(b.groesse);
        tier->set_size(b.groesse);
        tier->set_position({b.start_x, b.y});
        SchwimmendesTier* t = (b.nach_links ? unten : oben).add_child(std::move(tier));
        bahn_fahren(*t, b, menue, rng);
    }
}

}  // namespace glimmaro
