/*
 * Plans which rarer fish visit a dive and at what second. A species handed to schedule passes the
 * progress gates and then one roll against its chance; on success it leaves one or more visits
 * with provisional times. After the last species, spread gives the non-phantom visits new times
 * with gaps between them, drops those that find no room and sorts the list. The draws share the
 * generator passed in, so the order of calls decides what a seed yields.
 */
#include "gameplay/fish/GuestTimeline.h"

#include <algorithm>
#include <cmath>

namespace glimmaro {

GuestTimeline::GuestTimeline(const WorldData& world, Odds odds, engine::Rng& rng)
    : world_(world), odds_(odds), rng_(rng) {}

double GuestTimeline::phantom_chance(double base, std::int64_t pity) {
    return std::min(base + 0.02 * static_cast<double>(pity), 0.2);
}

// Food at the super factor sets the chance to 0.5 outright, whatever was worked out before; weaker
// food only keeps it from passing 0.5. The 0.001 absorbs rounding in the comparison.
double GuestTimeline::phantom_mit_futter(double chance, double booster, double super_booster) {
    if (booster >= super_booster - 0.001) {
        return kFestmahlPhantom;
    }
    return std::min(chance, kFestmahlPhantom);
}

std::array<std::int64_t, 2> GuestTimeline::appearances(const std::string& rarity) {
    if (rarity == "ungewoehnlich") {
        return {1, 3};
    }
    return {1, 1};
}

// Pity is added before food multiplies, so food raises the pity share too: base 0.05, pity 3 and a
// food factor of 1.5 give 0.165.
double GuestTimeline::chance_for(const FishSpecies& species) const {
    const bool phantom = species.rarity == "phantom";
    double chance = species.spawn_chance_per_dive;
    if (phantom && species.saison_art.empty()) {
        chance = phantom_chance(chance, odds_.phantom_pity);
    }
    if (odds_.booster > 1.0 && species.rarity != "haeufig") {
        chance = std::min(chance * odds_.booster, 0.95);
    }
    if (phantom) {
        chance = phantom_mit_futter(chance, odds_.booster, odds_.super_booster);
    }
    return chance;
}

void GuestTimeline::schedule(const std::shared_ptr<const FishSpecies>& species) {
    if (!species) {
        return;
    }
    // Season species come whatever the level's progress.
    const bool seasonal = !species->saison_art.empty();
    if (!seasonal && !world_.is_rarity_unlocked(species->rarity, odds_.completion)) {
        return;
    }
    if (!seasonal && species->rarity == "phantom" && !odds_.phantom_unlocked) {
        return;
    }
    // Drawn only after the gates, so a locked species takes nothing from the generator.
    if (rng_.randf() > chance_for(*species)) {
        return;
    }
    const auto [least, most] = appearances(species->rarity);
    const std::int64_t count = rng_.randi_range(least, most);
    // With a dive of 60 seconds and a longest stay of 10, times fall between 6 and 41. A very long
    // stay would turn the range round, so the end is held at least one second after the start.
    const double earliest = 0.1 * world_.dive_seconds;
    const double latest =
        std::max(earliest + 1.0, kGaesteBis * world_.dive_seconds - species->visibility_window[1]);
    for (std::int64_t i = 0; i < count; ++i) {
        visits_.push_back({rng_.randf_range(earliest, latest), species, false});
    }
}

bool GuestTimeline::far_from_given(double t, const std::vector<double>& given) const {
    return std::all_of(given.begin(), given.end(),
                       [&](double g) { return std::abs(t - g) >= kGaesteAbstand; });
}

void GuestTimeline::spread() {
    // Phantoms keep the time drawn for them.
    std::vector<std::size_t> guests;
    for (std::size_t i = 0; i < visits_.size(); ++i) {
        if (visits_[i].species->rarity != "phantom") {
            guests.push_back(i);
        }
    }
    if (!guests.empty()) {
        // Shuffled so that the order of scheduling gives no species first claim on the opening
        // places or the free times.
        for (std::size_t i = guests.size(); i-- > 1;) {
            std::swap(guests[i], guests[static_cast<std::size_t>(
                                     rng_.randi_range(0, static_cast<std::int64_t>(i)))]);
        }
        std::vector<double> given;
        std::size_t first_later = 0;
        if (rng_.randf() < kStartGaesteChance) {
            first_later = std::min<std::size_t>(static_cast<std::size_t>(rng_.randi_range(1, 2)),
                                                guests.size());
            for (std::size_t k = 0; k < first_later; ++k) {
                visits_[guests[k]].at = rng_.randf_range(0.2, kStartGaesteBis);
                given.push_back(visits_[guests[k]].at);
            }
        }
        const double end = kGaesteBis * world_.dive_seconds;
        std::vector<bool> dropped(visits_.size(), false);
        for (std::size_t k = first_later; k < guests.size(); ++k) {
            bool placed = false;
            // A dive too short for the later window has no room for them.
            for (int attempt = 0; end > kStartGaesteBis && attempt < kZiehVersuche; ++attempt) {
                const double t = rng_.randf_range(kStartGaesteBis, end);
                // Openers count as given times too, so later guests keep their distance from them;
                // phantoms are not in the list and may fall close to a guest.
                if (far_from_given(t, given)) {
                    visits_[guests[k]].at = t;
                    given.push_back(t);
                    placed = true;
                    break;
                }
            }
            // Only marked here, because guests holds indices into visits_ that erasing would
            // shift.
            dropped[guests[k]] = !placed;
        }
        std::vector<Appearance> kept;
        for (std::size_t i = 0; i < visits_.size(); ++i) {
            if (!dropped[i]) {
                kept.push_back(std::move(visits_[i]));
            }
        }
        visits_ = std::move(kept);
    }
    std::stable_sort(visits_.begin(), visits_.end(),
                     [](const Appearance& a, const Appearance& b) { return a.at < b.at; });
}

}  // namespace glimmaro
