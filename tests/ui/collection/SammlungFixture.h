#pragma once

// The kit's 1920 x 1080 view over a small collection: two biomes of two
// levels each, species of every rarity, a badges file the test fills, and
// helpers to mark species photographed or sighted.

#include <string>
#include <vector>

#include "../menu/MenuFixture.h"
#include "engine/io/Value.h"

namespace glimmaro::test {

struct SammlungFixture : MenuFixture {
    // Species "a".."h": two of each rarity below phantom, then "p" and "q"
    // as phantoms, spread over the reef (riff) and the kelp forest (wald).
    void kleine_welt() {
        const std::vector<std::pair<std::string, std::string>> arten = {
            {"a", "haeufig"}, {"b", "haeufig"}, {"c", "ungewoehnlich"}, {"d", "ungewoehnlich"},
            {"e", "selten"},  {"f", "selten"},  {"g", "sehr_selten"},   {"h", "sehr_selten"},
            {"p", "phantom"}, {"q", "phantom"}};
        for (const auto& [id, rarity] : arten)
            welt.fish(id, rarity, 10);
        welt.biome("riff", engine::Value{{"name_key", "BIOME_RIFF"}});
        welt.biome("wald", engine::Value{{"name_key", "BIOME_WALD"}});
        const auto name = [](const char* key) { return engine::Value{{"name_key", key}}; };
        welt.world("riff_1", "riff", 1, {"a", "c", "e"}, "p", name("WELT_RIFF_1"));
        welt.world("riff_2", "riff", 2, {"a", "g"}, "", name("WELT_RIFF_2"));
        welt.world("wald_1", "wald", 3, {"b", "d", "f"}, "q", name("WELT_WALD_1"));
        welt.world("wald_2", "wald", 4, {"b", "h"}, "", name("WELT_WALD_2"));
    }
    void abzeichen(const engine::Value& liste) { inhalt("achievements.json", liste); }
    // A species picture, written before the content loads.
    void artbild(const std::string& id) {
        const auto ordner = welt.dir.path() / "bilder";
        std::filesystem::create_directories(ordner);
        ASSERT_TRUE(
            engine::ImageCodec::save_png(engine::Image(40, 20, engine::Pixel{200, 100, 50, 255}),
                                         ordner / ("fisch_" + id + ".png")));
    }

    void fotografiert(const std::string& id, const std::string& note = "gold", int fotos = 1) {
        welt.daten()["codex"][id] = engine::Value{{"best_grade", note},
                                                  {"best_quality", 0.8},
                                                  {"first_world", "riff_1"},
                                                  {"photo_count", fotos}};
    }
    void gesichtet(const std::string& id, const std::string& welt_id = "riff_1") {
        welt.daten()["sightings"][id] = welt_id;
    }
    void tauchgaenge(int n) { welt.daten()["statistik"]["tauchgaenge"] = n; }
};

}  // namespace glimmaro::test
