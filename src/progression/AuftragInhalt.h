#pragma once

// The slice of the content that missions are made from and checked against:
// species with their rarity and whether they have a picture, and the levels
// in the content database's load order with their spawn species, phantom and
// authored missions. The mission rules read only this, so they can be fed a
// fixed table in tests and the live content in the game.

#include <map>
#include <string>
#include <vector>

#include "engine/io/Value.h"

namespace glimmaro {

class AuftragInhalt final {
public:
    struct Art {
        std::string rarity;
        bool hat_bild = true;
        std::string name_key;
    };

    struct Level {
        std::string id;
        // Species ids of the spawn table in table order, duplicates kept.
        std::vector<std::string> spawn;
        std::string phantom;
        // Authored missions, the level's first round.
        engine::Value missions = engine::Value::array();
    };

    std::map<std::string, Art> arten;
    // In load order (`ContentDB.all_world_ids`).
    std::vector<Level> levels;

    const Art* art(const std::string& id) const;
    const Level* level(const std::string& id) const;

    // The live content of the registered content database, gathered once
    // per content load; empty without one. Valid until the next load.
    static const AuftragInhalt& aus_content_db();
};

}  // namespace glimmaro
