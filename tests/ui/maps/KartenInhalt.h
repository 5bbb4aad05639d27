#pragma once

// The sea the map tests sail: a reef that is open from the start, mangroves
// whose stars are met but whose rowing boat is not built, and an ocean whose
// hurdle is not met; four reef sites with stars and prism stages, the last
// still closed.

#include "../BildschirmFixture.h"

namespace glimmaro::test {

inline void karten_inhalt(SpielWelt& w) {
    using engine::Value;
    w.biome("korallenriff", Value{{"name_key", "BIOME_KORALLENRIFF"},
                                  {"map_position", Value::array({0.08, 0.82})}});
    w.biome("mangroven", Value{{"name_key", "BIOME_MANGROVEN"},
                               {"map_position", Value::array({0.3, 0.55})},
                               {"freischaltung", Value{{"vorheriges_alle_mindestens", 0}}},
                               {"required_vehicle", "ruderboot"},
                               {"required_vehicle_level", 2}});
    w.biome("hochsee", Value{{"name_key", "BIOME_HOCHSEE"},
                             {"map_position", Value::array({0.55, 0.72})},
                             {"freischaltung", Value{{"vorheriges_alle_mindestens", 2}}},
                             {"required_vehicle", "schiff"}});
    w.fish("clownfisch", "haeufig", 40);
    // Close together, so that one view shows them all.
    const double lagen[4][2] = {{0.3, 0.7}, {0.4, 0.6}, {0.5, 0.7}, {0.6, 0.6}};
    for (int i = 1; i <= 4; ++i) {
        const std::string id = "korallenriff_" + std::to_string(i);
        w.world(id, "korallenriff", i, {"clownfisch"}, "",
                Value{{"name_key", "LEVEL_KORALLENRIFF_" + std::to_string(i)},
                      {"map_position", Value::array({lagen[i - 1][0], lagen[i - 1][1]})}});
    }
    for (int i = 1; i <= 2; ++i)
        w.world("mangroven_" + std::to_string(i), "mangroven", 10 + i, {"clownfisch"});
    w.world("hochsee_1", "hochsee", 20, {"clownfisch"});
    w.vehicles(Value::array({
        Value{{"id", "ruderboot"},
              {"name_key", "VEHICLE_RUDERBOOT"},
              {"stages", Value::array({Value{{"cost_shells", 150}, {"bild", "boot_1"}},
                                       Value{{"cost_shells", 250}, {"bild", "boot_2"}}})}},
        Value{{"id", "schiff"},
              {"name_key", "VEHICLE_SCHIFF"},
              {"braucht", "ruderboot"},
              {"stages", Value::array({Value{{"cost_shells", 500}}})}},
    }));
}

// Stars on the reef: site 1 three with the crowning prism stage, site 2 two
// with the first prism stage, site 3 open without stars, site 4 closed.
inline void karten_fortschritt(SpielWelt& w) {
    using engine::Value;
    w.daten()["worlds"] = Value{
        {"korallenriff_1", Value{{"stars", 3}, {"best_points", 900}, {"prisma", 3}}},
        {"korallenriff_2", Value{{"stars", 2}, {"best_points", 500}, {"prisma", 1}}},
    };
}

}  // namespace glimmaro::test
