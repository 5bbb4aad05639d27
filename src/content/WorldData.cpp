/*
 * Turns a world's JSON object into a WorldData record and answers questions about its spawn table,
 * unlocks and level number. from_dict takes each nested part through object_part, so a part of the
 * wrong shape is noted and reading goes on with defaults. The query methods work on the filled
 * record alone; progress such as completion or the species count comes in as an argument.
 */
#include "content/WorldData.h"

#include <charconv>

namespace glimmaro {

using engine::as_int;
using engine::as_real;
using engine::as_text;
using engine::member;
using engine::Value;

namespace {

// A part that is present but no object keeps its defaults and is noted.
const Value& object_part(const Value& object, const char* key, const std::string& where,
                         std::vector<std::string>* problems) {
    const Value& part = member(object, key);
    if (!part.is_null() && !part.is_object() && problems) {
        problems->push_back("Welt " + where + ": \"" + key + "\" ist kein Objekt");
    }
    return engine::as_dict(part);
}

}  // namespace

WorldData WorldData::from_dict(const Value& object, std::vector<std::string>* problems,
                               std::string_view origin) {
    WorldData w;
    w.id = as_text(member(object, "id"), "");
    // Names the world in messages: the caller's origin if given, else the id, which must therefore
    // be read first.
    const std::string where = origin.empty() ? w.id : std::string(origin);
    w.name_key = as_text(member(object, "name_key"), "");
    w.biome = as_text(member(object, "biome"), "");
    w.order = as_int(member(object, "order"), 999);

    if (const Value& pos = member(object, "map_position"); !pos.is_null()) {
        // The size test guards the indexing. Extra entries are ignored, so [0.2, 0.5, 1] gives
        // (0.2, 0.5).
        if (pos.is_array() && pos.size() >= 2 && pos[0].is_number() && pos[1].is_number()) {
            w.map_position = {as_real(pos[0]), as_real(pos[1])};
        } else if (problems) {
            problems->push_back("Welt " + where + ": \"map_position\" braucht zwei Zahlen");
        }
    }
    w.landmarks = engine::as_list(member(object, "landmarks"));
    // Makes sure that landmarks holds an array whatever the helper returned; missions gets the
    // same treatment below.
    if (!w.landmarks.is_array())
        w.landmarks = Value::array();
    w.missions = engine::as_list(member(object, "missions"));
    if (!w.missions.is_array())
        w.missions = Value::array();

    const Value& bounds = object_part(object, "bounds", where, problems);
    w.bounds.width = as_real(member(bounds, "width"), 4096.0);
    w.bounds.height = as_real(member(bounds, "height"), 1440.0);
    w.dive_seconds = as_real(member(object, "dive_seconds"), 100.0);

    // A bad row is skipped and the rest still count. A row object without "fish" is kept with an
    // empty id.
    for (const Value& row : engine::as_list(member(object, "spawn_table"))) {
        if (!row.is_object()) {
            if (problems)
                problems->push_back("Welt " + where + ": Zeile der spawn_table ist kein Objekt");
            continue;
        }
        w.spawn_table.push_back(
            {as_text(member(row, "fish"), ""), as_int(member(row, "max_concurrent"), 1)});
    }
    w.rarity_unlocks = object_part(object, "rarity_unlocks", where, problems);
    w.modifiers = object_part(object, "modifiers", where, problems);

    const Value& phantom = object_part(object, "phantom", where, problems);
    w.phantom_fish_id = as_text(member(phantom, "fish"), "");
    // Nested inside "phantom", so a world without that part also gets the condition type "none",
    // which is_phantom_unlocked treats as open.
    const Value& condition = object_part(phantom, "unlock_condition", where, problems);
    w.phantom_condition_type = as_text(member(condition, "type"), "none");
    w.phantom_condition_value = as_int(member(condition, "value"), 0);

    const Value& stars = object_part(object, "star_thresholds", where, problems);
    w.punkte_fest = engine::as_bool(member(stars, "punkte_fest"), false);
    w.one_star_points = as_int(member(stars, "one_star_points"), 1000);
    w.two_star_points = as_int(member(stars, "two_star_points"), 0);
    w.three_star_points = as_int(member(stars, "three_star_points"), 0);
    return w;
}

std::vector<std::string> WorldData::fish_ids() const {
    std::vector<std::string> ids;
    ids.reserve(spawn_table.size());
    for (const auto& row : spawn_table)
        ids.push_back(row.fish_id);
    return ids;
}

std::int64_t WorldData::max_concurrent_for(std::string_view fish_id) const {
    // The first match wins: with rows of 2 and then 5 for the same species, the answer is 2.
    for (const auto& row : spawn_table) {
        if (row.fish_id == fish_id)
            return row.max_concurrent;
    }
    return 0;
}

bool WorldData::is_rarity_unlocked(std::string_view rarity, double completion) const {
    // The threshold itself counts as reached: 0.5 unlocks at a completion of 0.5 but not at 0.4. A
    // rarity without an entry has the threshold 0.0 and is open from the start.
    return completion >= as_real(member(rarity_unlocks, rarity), 0.0);
}

// Looks only at the condition, not at phantom_fish_id, so true does not mean that the world has a
// phantom.
bool WorldData::is_phantom_unlocked(std::int64_t species_photographed) const {
    if (phantom_condition_type == "none")
        return true;
    if (phantom_condition_type == "species_photographed") {
        return species_photographed >= phantom_condition_value;
    }
    // An unknown condition type keeps the phantom locked, so a new type needs its own branch
    // above.
    return false;
}

std::int64_t WorldData::level_number() const {
    return level_number_of(id);
}

std::int64_t WorldData::level_number_of(std::string_view id) {
    // Searches from the end, so "riff_nord_12" gives 12 and not "nord_12".
    const auto cut = id.rfind('_');
    if (cut == std::string_view::npos)
        return 1;
    const std::string_view tail = id.substr(cut + 1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    // from_chars stops at the first character that does not fit, so the end test is what rejects
    // "12a". An empty tail, as in "riff_", and a number too large for 64 bits set the error.
    // Leading zeros are fine: "007" gives 7.
    if (error != std::errc() || end != tail.data() + tail.size())
        return 1;
    return number;
}

}  // namespace glimmaro
