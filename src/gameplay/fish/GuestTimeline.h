#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/FishSpecies.h"
#include "content/WorldData.h"
#include "engine/os/Rng.h"

namespace glimmaro {

// One planned guest visit of a dive.
struct Appearance {
    double at = 0.0;
    std::shared_ptr<const FishSpecies> species;
    // Set once the visit has come due and been handled.
    bool spawned = false;
};

// Which rarer species visit this dive and when. Every draw comes from the
// director's generator, in a fixed order, so a seed replays a dive.
class GuestTimeline final {
public:
    static constexpr double kFestmahlPhantom = 0.5;
    static constexpr double kGaesteAbstand = 5.0;
    static constexpr double kGaesteBis = 0.85;
    static constexpr double kStartGaesteChance = 0.35;
    static constexpr double kStartGaesteBis = 2.5;
    static constexpr int kZiehVersuche = 40;

    // What the player's progress says about this level's guests.
    struct Odds {
        double completion = 0.0;
        bool phantom_unlocked = false;
        std::int64_t phantom_pity = 0;
        // Food factor of the dive (1 = none) and the factor of super food.
        double booster = 1.0;
        double super_booster = 2.0;
    };

    GuestTimeline(const WorldData& world, Odds odds, engine::Rng& rng);

    // Rolls whether the species visits and at which times (before spreading).
    void schedule(const std::shared_ptr<const FishSpecies>& species);
    // Spaces the non-phantom guests out over the dive and sorts the visits.
    void spread();

    std::vector<Appearance>& visits() { return visits_; }
    const std::vector<Appearance>& visits() const { return visits_; }

    static double phantom_chance(double base, std::int64_t pity);
    static double phantom_mit_futter(double chance, double booster, double super_booster);
    // How many times a species of that rarity visits one dive: [least, most].
    static std::array<std::int64_t, 2> appearances(const std::string& rarity);

private:
    double chance_for(const FishSpecies& species) const;
    bool far_from_given(double t, const std::vector<double>& given) const;

    const WorldData& world_;
    Odds odds_;
    engine::Rng& rng_;
    std::vector<Appearance> visits_;
};

}  // namespace glimmaro
