/*
 * Feeds small JSON texts through WorldData::from_dict and checks the fields and queries that come
 * out. The cases go from an empty object, through a filled level, to parts of the wrong shape, so
 * together they pin down the defaults, the limits of the unlock queries and how bad data is noted.
 */
#include "content/WorldData.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

// The parse result is dereferenced unchecked, so the text must be valid JSON; wrong shapes inside
// it are fine.
WorldData level(const char* json, std::vector<std::string>* problems = nullptr) {
    return WorldData::from_dict(*engine::parse_json(json), problems);
}

TEST(WorldData, EmptyObjectGetsEveryDefault) {
    const WorldData w = level("{}");
    EXPECT_EQ(w.order, 999);
    EXPECT_DOUBLE_EQ(w.bounds.width, 4096.0);
    EXPECT_DOUBLE_EQ(w.bounds.height, 1440.0);
    EXPECT_DOUBLE_EQ(w.dive_seconds, 100.0);
    EXPECT_TRUE(w.spawn_table.empty());
    EXPECT_TRUE(w.modifiers.empty());
    EXPECT_EQ(w.phantom_condition_type, "none");
    EXPECT_TRUE(w.is_phantom_unlocked(0));
    EXPECT_FALSE(w.punkte_fest);
    EXPECT_EQ(w.one_star_points, 1000);
    EXPECT_EQ(w.map_position, (std::array<double, 2>{-1.0, -1.0}));
    EXPECT_EQ(w.level_number(), 1);
}

// Bounds merge field by field: a width alone leaves the height at 1440.
TEST(WorldData, FieldsAndQueries) {
    const WorldData w = level(R"({
        "id": "korallenriff_3", "bounds": {"width": 6000},
        "spawn_table": [{"fish": "a", "max_concurrent": 3}, {"fish": "b"}, {"fish": "a", "max_concurrent": 9}],
        "rarity_unlocks": {"selten": 0.5},
        "phantom": {"fish": "p", "unlock_condition": {"type": "species_photographed", "value": 4}},
        "star_thresholds": {"punkte_fest": true, "one_star_points": 10, "two_star_points": 20.0}
    })");
    EXPECT_DOUBLE_EQ(w.bounds.width, 6000.0);
    EXPECT_DOUBLE_EQ(w.bounds.height, 1440.0);
    // A fish listed twice stays twice in the ids, but its limit comes from the first entry: 3, not
    // 9.
    EXPECT_EQ(w.fish_ids(), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(w.max_concurrent_for("a"), 3);
    EXPECT_EQ(w.max_concurrent_for("b"), 1);
    EXPECT_EQ(w.max_concurrent_for("p"), 0);
    EXPECT_FALSE(w.is_rarity_unlocked("selten", 0.49));
    // The threshold itself already unlocks, and a rarity without an entry is open from 0.0.
    EXPECT_TRUE(w.is_rarity_unlocked("selten", 0.5));
    EXPECT_TRUE(w.is_rarity_unlocked("sehr_selten", 0.0));
    EXPECT_FALSE(w.is_phantom_unlocked(3));
    EXPECT_TRUE(w.is_phantom_unlocked(4));
    EXPECT_TRUE(w.punkte_fest);
    EXPECT_EQ(w.two_star_points, 20);
    EXPECT_EQ(w.level_number(), 3);

    // An unknown condition type keeps the phantom locked, whatever the count.
    const WorldData odd = level(R"({"phantom": {"unlock_condition": {"type": "mondphase"}}})");
    EXPECT_FALSE(odd.is_phantom_unlocked(100));
}

TEST(WorldData, PartsOfTheWrongShapeKeepTheirDefaultsAndAreNoted) {
    std::vector<std::string> problems;
    const WorldData w = level(R"({"id": "x", "map_position": [0.5], "bounds": 3,
        "spawn_table": [7, {"fish": "a"}], "phantom": [], "star_thresholds": "viel"})",
                              &problems);
    EXPECT_EQ(w.map_position, (std::array<double, 2>{-1.0, -1.0}));
    EXPECT_DOUBLE_EQ(w.bounds.width, 4096.0);
    ASSERT_EQ(w.spawn_table.size(), 1u);
    EXPECT_EQ(w.spawn_table[0].fish_id, "a");
    EXPECT_EQ(w.one_star_points, 1000);
    // One note each for map_position, bounds, the entry 7, phantom and star_thresholds.
    EXPECT_EQ(problems.size(), 5u);
}

}  // namespace
}  // namespace glimmaro
