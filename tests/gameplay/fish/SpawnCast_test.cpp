/*
 * Checks how a dive's resident cast is chosen and how wished fish counts are scaled to a budget.
 * Levels, pools and lookups are built in memory, so no content files are needed. The scaling test
 * works on plain lists of counts, while the cast tests pass level, pool, lookup and a seeded Rng
 * together. Their order checks matter as much as the sizes, because mission species have to lead
 * the result.
 */
#include "gameplay/fish/SpawnCast.h"

#include <gtest/gtest.h>

#include <set>

namespace glimmaro {
namespace {

WorldData level_with(std::vector<SpawnEntry> table,
                     engine::Value missions = engine::Value::array()) {
    WorldData world;
    world.id = "riff_1";
    world.spawn_table = std::move(table);
    world.missions = std::move(missions);
    return world;
}

// The first lookup answers true for each id. The second captures its set by value, so it stays
// valid after this function has returned.
SpawnCast::Lookup everyone_common(std::set<std::string> photographed = {}) {
    return {[](const std::string&) { return true; },
            [photographed](const std::string& id) { return photographed.count(id) > 0; }};
}

TEST(SpawnCast, ScalingKeepsTwoFishAndMayExceedTheBudget) {
    struct Case {
        std::vector<std::int64_t> wishes;
        std::vector<std::int64_t> expected;
    };
    // Shares are rounded, then kept at two or more unless the wish itself was smaller. Seven
    // wishes of 8 sum to 56, so each becomes 8 * 32 / 56 = 4.57, rounded to 5, and the total of 35
    // passes the budget of 32. In the second row 2 * 32 / 44 = 1.45 would round to 1 and is lifted
    // to 2.
    const std::vector<Case> cases = {
        {{8, 8, 8, 8, 8, 8, 8}, {5, 5, 5, 5, 5, 5, 5}},
        {{40, 2, 2}, {29, 2, 2}},
        {{20, 10, 6, 1}, {17, 9, 5, 1}},
        {{10, 12}, {10, 12}},  // within the budget
        {{}, {}},
        // Counts a remote override can set: the sum saturates.
        {{INT64_MAX, 8}, {32, 2}},
        {{INT64_MAX, INT64_MAX, INT64_MAX}, {11, 11, 11}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpawnCast::standard_zuteilen(c.wishes, 32), c.expected);
    }
}

TEST(SpawnCast, MissionSpeciesComeFirstThenTheLevelsMissingOnes) {
    std::vector<SpawnEntry> pool;
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) {
        pool.push_back({id, 3});
    }
    engine::Value missions = engine::Value::array();
    missions.push_back({{"type", "species"}, {"fish", "h"}});
    missions.push_back({{"type", "species"}, {"fish", "not_in_pool"}});
    // "z" is not in the biome's pool but common: the level's own row adds it.
    const WorldData world = level_with({{"b", 2}, {"z", 6}, {"c", 2}}, missions);
    engine::Rng rng(7);
    // Only "c" counts as photographed, so of the level's own rows "b" and "z" come directly after
    // the mission species.
    const auto cast = SpawnCast::stammbesetzung(world, pool, everyone_common({"c"}), rng);

    ASSERT_EQ(cast.size(), 7u);
    EXPECT_EQ(cast[0].species_id, "h");
    EXPECT_EQ(cast[1].species_id, "b");
    EXPECT_EQ(cast[1].count, 3);  // the pool's count, not the level's
    EXPECT_EQ(cast[2].species_id, "z");
    EXPECT_EQ(cast[2].count, 6);
    std::set<std::string> ids;
    for (const auto& entry : cast) {
        ids.insert(entry.species_id);
    }
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_EQ(ids.count("not_in_pool"), 0u);
    // Choosing a cast must leave the caller's pool as it was, since the second call below starts
    // from the same nine entries.
    EXPECT_EQ(pool.size(), 9u);

    engine::Rng same(7);
    const auto again = SpawnCast::stammbesetzung(world, pool, everyone_common({"c"}), same);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        EXPECT_EQ(again[i].species_id, cast[i].species_id);
    }
}

TEST(SpawnCast, NineMissionSpeciesAreNeverCut) {
    std::vector<SpawnEntry> pool;
    engine::Value missions = engine::Value::array();
    for (int i = 0; i < 12; ++i) {
        const std::string id = "art_" + std::to_string(i);
        pool.push_back({id, 2});
        if (i < 9) {
            missions.push_back({{"type", "species"}, {"fish", id}});
        }
    }
    engine::Rng rng(1);
    const auto cast =
        SpawnCast::stammbesetzung(level_with({}, missions), pool, everyone_common(), rng);
    // Nine mission species exceed the cast of seven seen above. All of them stay, and none of the
    // three other pool species is added.
    ASSERT_EQ(cast.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(cast[static_cast<std::size_t>(i)].species_id, "art_" + std::to_string(i));
    }
}

}  // namespace
}  // namespace glimmaro
