/*
 * Checks which guests visit during a dive and when. A timeline is built from a level, the odds and
 * a generator; `schedule` rolls for one species and may add a visit, and `spread`, called after
 * the last guest, puts the visits in order and apart, dropping those without room. Tests about
 * chances read the visits straight after `schedule`, as times do not matter there.
 */
#include "gameplay/fish/GuestTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glimmaro {
namespace {

// A chance of 1.0 makes an ordinary guest certain, so its absence has to come from another rule.
// An empty season marks a species as not seasonal.
std::shared_ptr<const FishSpecies> species(const std::string& id, const std::string& rarity,
                                           double chance, std::string season = {}) {
    auto s = std::make_shared<FishSpecies>();
    s->id = id;
    s->rarity = rarity;
    s->spawn_chance_per_dive = chance;
    s->saison_art = std::move(season);
    s->visibility_window = {4.0, 8.0};
    return s;
}

WorldData level(double seconds) {
    WorldData world;
    world.id = "riff_2";
    world.dive_seconds = seconds;
    return world;
}

TEST(GuestTimeline, WorkedPhantomChances) {
    struct Case {
        std::int64_t pity;
        double booster;
        double expected;
    };
    // Chance from the pity, then food, then the phantom cap, as a guest's roll does.
    const std::vector<Case> cases = {
        {0, 1.0, 0.03},  {6, 1.0, 0.15}, {9, 1.0, 0.2}, {20, 1.0, 0.2},
        {0, 1.1, 0.033}, {6, 1.6, 0.24}, {6, 2.0, 0.5},
    };
    for (const Case& c : cases) {
        double chance = GuestTimeline::phantom_chance(0.03, c.pity);
        if (c.booster > 1.0) {
            chance = std::min(chance * c.booster, 0.95);
        }
        chance = GuestTimeline::phantom_mit_futter(chance, c.booster, 2.0);
        EXPECT_NEAR(chance, c.expected, 1e-9) << "pity " << c.pity << " food " << c.booster;
    }
}

// Both species are phantoms with the same chance; only the season lets the second one past the
// lock.
TEST(GuestTimeline, LockedPhantomNeverComesButTheSeasonOneAlways) {
    const WorldData world = level(100);
    // One generator serves all dives, so every dive rolls differently.
    engine::Rng rng(3);
    GuestTimeline::Odds odds;
    odds.phantom_pity = 50;
    odds.booster = 2.0;  // super food: 0.5 whatever the pity
    int season_visits = 0;
    for (int dive = 0; dive < 200; ++dive) {
        GuestTimeline timeline(world, odds, rng);
        timeline.schedule(species("geist", "phantom", 1.0));
        timeline.schedule(species("saisongeist", "phantom", 1.0, "winter"));
        for (const Appearance& a : timeline.visits()) {
            EXPECT_EQ(a.species->id, "saisongeist");
        }
        season_visits += static_cast<int>(timeline.visits().size());
    }
    // At 0.5 per dive about 100 of 200 are expected; the limits are more than five standard
    // deviations away. The species' own chance of 1.0 would give 200.
    EXPECT_GT(season_visits, 60);
    EXPECT_LT(season_visits, 140);
}

TEST(GuestTimeline, GuestsComeFiveSecondsApartBeforeTheEndOfTheDive) {
    const WorldData world = level(100);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Rng rng(seed);
        GuestTimeline timeline(world, {}, rng);
        // More guests than fit are scheduled on purpose, so that spreading has to drop some.
        for (int i = 0; i < 25; ++i) {
            timeline.schedule(species("gast_" + std::to_string(i), "selten", 1.0));
        }
        timeline.spread();
        const auto& visits = timeline.visits();
        ASSERT_TRUE(
            std::is_sorted(visits.begin(), visits.end(),
                           [](const Appearance& a, const Appearance& b) { return a.at < b.at; }));
        std::vector<double> later;
        int early = 0;
        for (const Appearance& a : visits) {
            // Up to two guests may come early, before 2.5 s, and they are exempt from the spacing.
            if (a.at < 2.5) {
                EXPECT_GE(a.at, 0.2);
                ++early;
            } else {
                EXPECT_LE(a.at, 85.0);
                later.push_back(a.at);
            }
        }
        EXPECT_LE(early, 2);
        // From 2.5 to 85 s there are 82.5 s: 17 guests need 16 gaps, or 80 s, while 18 would need
        // 85.
        EXPECT_LE(later.size(), 17u);
        for (std::size_t i = 1; i < later.size(); ++i) {
            EXPECT_GE(later[i] - later[i - 1], 5.0);
        }
    }
}

// Six certain guests meet a dive of 2 s, which has no room for later visits; only the early ones,
// at most two, may remain.
TEST(GuestTimeline, AVeryShortDiveDropsTheLaterGuestsQuietly) {
    const WorldData world = level(2.0);
    engine::Rng rng(11);
    GuestTimeline timeline(world, {}, rng);
    for (int i = 0; i < 6; ++i) {
        timeline.schedule(species("gast_" + std::to_string(i), "selten", 1.0));
    }
    timeline.spread();
    EXPECT_LE(timeline.visits().size(), 2u);
    for (const Appearance& a : timeline.visits()) {
        EXPECT_LT(a.at, 2.5);
    }
}

TEST(GuestTimeline, RarityUnlockGatesOrdinaryGuests) {
    WorldData world = level(100);
    // The rarity opens at a completion of 0.5, and reaching exactly that value is enough.
    world.rarity_unlocks = {{"sehr_selten", 0.5}};
    engine::Rng rng(5);
    GuestTimeline::Odds odds;
    odds.completion = 0.2;
    GuestTimeline locked(world, odds, rng);
    locked.schedule(species("wal", "sehr_selten", 1.0));
    EXPECT_TRUE(locked.visits().empty());
    odds.completion = 0.5;
    // A new timeline is built for the changed odds, so the visits of the locked one cannot mix in.
    GuestTimeline open(world, odds, rng);
    open.schedule(species("wal", "sehr_selten", 1.0));
    EXPECT_EQ(open.visits().size(), 1u);
}

}  // namespace
}  // namespace glimmaro
