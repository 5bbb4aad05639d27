#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/io/Value.h"

namespace glimmaro {

class GameState;

// The end of a dive's bookings: stars, shells, phantom pity, the dive
// result, the diver level and the season bonus, in the order the save
// relies on, and the dive result record built from what was booked.
class TauchEnde final {
public:
    // What the dive hands over at its end.
    struct Tauchgang {
        std::shared_ptr<const WorldData> world;
        std::int64_t points = 0;
        engine::Value photos = engine::Value::array();
        std::vector<std::string> newly_discovered;
        engine::Value completed_missions = engine::Value::array();
        std::int64_t prisma = 0;
        bool phantom_appeared = false;
        // The food kind redeemed at the start; "" for none.
        std::string futter_art;
    };

    // Books the dive through the game state and gives the dive result
    // record; an empty object without a game state or level.
    static engine::Value buchen(const Tauchgang& tauchgang);

    // Whether the level after `world_id` in its biome is open; true for the
    // last level of a biome and for a level that is in none.
    static bool naechstes_level_offen(GameState& state, const WorldData& world);
};

}  // namespace glimmaro
