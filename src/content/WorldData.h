#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Value.h"

namespace glimmaro {

// One row of a level's spawn table.
struct SpawnEntry {
    std::string fish_id;
    // The most creatures of that species alive in the dive at once.
    std::int64_t max_concurrent = 1;
};

// One dive site as its "world.json" describes it, with every default filled
// in. Built by the content database and shared read-only
// (std::shared_ptr<const WorldData>). Progress is kept in the save, not here.
class WorldData final {
public:
    struct Size {
        double width = 4096.0;
        double height = 1440.0;
    };

    std::string id;
    std::string name_key;
    std::string biome;
    std::int64_t order = 999;
    // Fractions of the level map; a negative x leaves it to the map's layout.
    std::array<double, 2> map_position = {-1.0, -1.0};
    engine::Value landmarks = engine::Value::array();
    engine::Value missions = engine::Value::array();
    Size bounds;
    double dive_seconds = 100.0;
    std::vector<SpawnEntry> spawn_table;
    engine::Value rarity_unlocks = engine::Value::object();
    engine::Value modifiers = engine::Value::object();
    std::string phantom_fish_id;
    std::string phantom_condition_type = "none";
    std::int64_t phantom_condition_value = 0;
    bool punkte_fest = false;
    std::int64_t one_star_points = 1000;
    std::int64_t two_star_points = 0;
    std::int64_t three_star_points = 0;

    // The record for one "world.json". A part of the wrong shape (a map
    // position of fewer than two numbers; "bounds", "phantom",
    // "star_thresholds" or a spawn row that is no object) keeps its default
    // (the row is left out) and is noted in `problems` when given.
    static WorldData from_dict(const engine::Value& object,
                               std::vector<std::string>* problems = nullptr,
                               std::string_view origin = {});

    // Spawn-table species in table order, duplicates included.
    std::vector<std::string> fish_ids() const;
    // The first row's value for the species; 0 without a row.
    std::int64_t max_concurrent_for(std::string_view fish_id) const;
    bool is_rarity_unlocked(std::string_view rarity, double completion) const;
    bool is_phantom_unlocked(std::int64_t species_photographed) const;
    // The part of the id after its last "_"; 1 without "_" (or when that
    // part is no number).
    std::int64_t level_number() const;
    static std::int64_t level_number_of(std::string_view id);
};

}  // namespace glimmaro
