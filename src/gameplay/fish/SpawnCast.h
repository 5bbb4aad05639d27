#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/os/Rng.h"

namespace glimmaro {

// The resident cast of one dive: up to seven common species of the biome,
// those the level's missions need first, then the level's own species the
// player still lacks here, then a shuffled rest of the biome.
class SpawnCast final {
public:
    static constexpr int kStammArten = 7;
    static constexpr std::int64_t kMindestSchwarm = 2;

    struct Entry {
        std::string species_id;
        std::int64_t count = 0;
    };

    // What the cast needs to know about species and the player.
    struct Lookup {
        // Whether the id is a common species the content knows.
        std::function<bool(const std::string&)> is_common;
        // Whether the player has photographed the species in this level.
        std::function<bool(const std::string&)> photographed_here;
    };

    // `biome_pool` is the biome's shared list of common species with their
    // largest count; it is copied, never changed.
    static std::vector<Entry> stammbesetzung(const WorldData& world,
                                             const std::vector<SpawnEntry>& biome_pool,
                                             const Lookup& lookup, engine::Rng& rng);

    // Scales wished counts down to `budget`, keeping every species at two
    // fish (or its whole wish below two); the result may exceed the budget.
    static std::vector<std::int64_t> standard_zuteilen(const std::vector<std::int64_t>& wishes,
                                                       std::int64_t budget);
};

}  // namespace glimmaro
