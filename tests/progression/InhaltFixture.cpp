/*
 * Builds the mission content for tests from a JSON fixture, reading species from "arten" and
 * levels from "levels" into an AuftragInhalt. A missing file is reported as a non-fatal failure
 * and, like unparsable text, leaves the content empty.
 */
#include "InhaltFixture.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace glimmaro::test {

using engine::Value;

AuftragInhalt inhalt_fixture(const std::string& name) {
    AuftragInhalt inhalt;
    const auto text = engine::read_text(fixture("progression/" + name));
    EXPECT_TRUE(text.has_value()) << name;
    const Value doc = engine::parse_json(text.value_or("{}")).value_or(Value::object());
    for (const auto& [id, art] : engine::as_dict(engine::member(doc, "arten")).items()) {
        // A species without "hat_bild" counts as having a picture, and one without "name_key" uses
        // its id as the key, so fixtures need to spell out only the exceptions.
        inhalt.arten[id] = {engine::as_text(engine::member(art, "rarity")),
                            engine::as_bool(engine::member(art, "hat_bild"), true),
                            engine::as_text(engine::member(art, "name_key"), id)};
    }
    for (const auto& l : engine::as_list(engine::member(doc, "levels"))) {
        AuftragInhalt::Level level;
        level.id = engine::as_text(engine::member(l, "id"));
        for (const auto& s : engine::as_list(engine::member(l, "spawn")))
            level.spawn.push_back(engine::as_text(s));
        level.phantom = engine::as_text(engine::member(l, "phantom"));
        // Missions stay as raw JSON records and are not converted here.
        level.missions = engine::as_list(engine::member(l, "missions"));
        inhalt.levels.push_back(std::move(level));
    }
    return inhalt;
}

}  // namespace glimmaro::test
