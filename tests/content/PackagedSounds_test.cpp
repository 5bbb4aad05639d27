// Every sound and every music the game asks the audio director for is
// packaged under the file name the director looks for, and decodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSound.h"
#include "engine/io/Files.h"
#include "engine/io/Value.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

std::filesystem::path audio_dir() {
    return test::data_dir() / "assets" / "audio";
}

// The list is kept by hand: twenty fixed names plus one "note_" name for each of the four grades,
// 24 in all. An effect that is missing here goes unchecked, so a new sound needs its name added.
std::vector<std::string> effect_names() {
    std::vector<std::string> names = {"knopf",           "fenster_auf", "fenster_zu",
                                      "blaettern",       "abgelehnt",   "kauf",
                                      "stern",           "tippen",      "muschel",
                                      "freigeschaltet",  "film_leer",   "sauerstoff_warnung",
                                      "phantom_hinweis", "eintauchen",  "auftauchen",
                                      "blase",           "ausloeser",   "auftrag_erfuellt",
                                      "neue_art",        "atmo_wasser"};
    for (const char* grade : {"bronze", "silber", "gold", "perfekt"})
        names.push_back(std::string("note_") + grade);
    return names;
}

std::vector<std::string> music_names() {
    std::vector<std::string> names = {"menue", "weltkarte", "landkarte", "phantom"};
    const auto biomes = test::data_dir() / "content" / "biomes";
    // Biome music follows the content folder, so a new biome file asks for its "biom_" music
    // without a change here. A file that does not parse adds no name.
    for (const auto& file : engine::list_files(biomes)) {
        const auto biome = engine::parse_json(engine::read_text(biomes / file).value_or(""));
        if (biome)
            names.push_back("biom_" + engine::as_text(engine::member(*biome, "id")));
    }
    return names;
}

void expect_plays(const std::filesystem::path& path, double least_seconds) {
    const auto sound = engine::AudioSound::load(path);
    // A fatal failure leaves this helper before the null pointer is used, but not the test that
    // called it, which goes on with the next name.
    ASSERT_NE(sound, nullptr) << path;
    EXPECT_GE(sound->length(), least_seconds) << path;
    EXPECT_NE(sound->open(), nullptr) << path;
}

TEST(PackagedSounds, EveryEffectIsThereAndDecodes) {
    for (const auto& name : effect_names()) {
        const auto ogg = audio_dir() / ("ton_" + name + ".ogg");
        const auto wav = audio_dir() / ("ton_" + name + ".wav");
        ASSERT_TRUE(engine::file_exists(ogg) || engine::file_exists(wav)) << name;
        // When both formats are present, the wav is the one that gets decoded.
        expect_plays(engine::file_exists(wav) ? wav : ogg, 0.02);
    }
}

TEST(PackagedSounds, EveryMusicIsATrackOrAPlaylist) {
    for (const auto& name : music_names()) {
        const auto single = audio_dir() / ("musik_" + name + ".ogg");
        // A single track wins over a playlist, whose numbered files are then not looked at.
        if (engine::file_exists(single)) {
            expect_plays(single, 5.0);
            continue;
        }
        int tracks = 0;
        // Numbering starts at 1 and the first gap ends the count: with _1, _2 and _4 present,
        // tracks is 2 and _4 is never opened.
        for (int i = 1;; ++i) {
            const auto track = audio_dir() / ("musik_" + name + "_" + std::to_string(i) + ".mp3");
            if (!engine::file_exists(track))
                break;
            expect_plays(track, 10.0);
            ++tracks;
        }
        // Two tracks keep a playlist going: the director never starts a
        // single track again.
        EXPECT_GE(tracks, 2) << name;
    }
}

}  // namespace
}  // namespace glimmaro
