/*
 * Checks which photo frames are open for a biome, which one is chosen as best and where picture
 * and caption sit in a frame. Frames come in three stages per biome plus three for the whole game
 * ("gesamt"), and each opens at a number of stars derived from the most that can be earned. The
 * stars come from "worlds" in the save document, so tests write there and ask again. The measures
 * come from fotorahmen.json in the content directory.
 */
#include "progression/Fotorahmen.h"

#include <gtest/gtest.h>

#include "SpielFixture.h"
#include "engine/io/Files.h"

namespace glimmaro {
namespace {

using engine::Value;

// Picks the ids of the open frames in their listed order.
std::vector<std::string> freie(const Value& auswahl) {
    std::vector<std::string> out;
    for (const auto& e : auswahl)
        if (e["frei"] == true)
            out.push_back(e["id"]);
    return out;
}

TEST(Fotorahmen, NoStarsOpensOnlyTheBiomesFirstFrame) {
    test::Spiel spiel;
    const Value auswahl = Fotorahmen::auswahl("riff");
    ASSERT_EQ(auswahl.size(), 6u);
    // The biome's three frames come first, so index 3 is the first overall frame.
    EXPECT_EQ(
        auswahl[3],
        Value({{"id", "fotorahmen_gesamt_1"}, {"biom", "gesamt"}, {"stufe", 1}, {"frei", false}}));
    EXPECT_EQ(freie(auswahl), std::vector<std::string>{"fotorahmen_riff_1"});
    EXPECT_EQ(Fotorahmen::bester("riff"), "fotorahmen_riff_1");
}

// A level gives at most three stars, so riff has 6, tief 3 and the whole game 9. For stage 2,
// tief's 3 stars give a threshold of 2, where half would be 1.5. An unknown biome has no stars to
// earn and a threshold of 0.
TEST(Fotorahmen, ThresholdsRoundUp) {
    test::Spiel spiel;  // riff: two levels, tief: one, three in all
    struct Fall {
        const char* biom;
        int stufe;
        std::int64_t sterne;
    };
    const Fall faelle[] = {{"riff", 1, 0},   {"riff", 2, 3},   {"riff", 3, 5},
                           {"tief", 2, 2},   {"tief", 3, 3},   {"gesamt", 1, 3},
                           {"gesamt", 2, 6}, {"gesamt", 3, 9}, {"nirgends", 3, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(Fotorahmen::schwelle(f.biom, f.stufe), f.sterne) << f.biom << f.stufe;
    EXPECT_EQ(Fotorahmen::biom_sterne_max("riff"), 6);
    EXPECT_EQ(Fotorahmen::alle_sterne_max(), 9);

    spiel.doc()["worlds"] = {{"riff_1", {{"stars", 3}}}, {"tief_1", {{"stars", 2}}}};
    EXPECT_EQ(Fotorahmen::sterne("riff"), 3);
    EXPECT_EQ(Fotorahmen::sterne("gesamt"), 5);
    // Three stars in riff meet stage 2 (3) but not stage 3 (5). The total of 3 + 2 = 5 opens the
    // first overall frame (3) but not the second (6).
    EXPECT_EQ(freie(Fotorahmen::auswahl("riff")),
              (std::vector<std::string>{"fotorahmen_riff_1", "fotorahmen_riff_2",
                                        "fotorahmen_gesamt_1"}));
    // The overall frame is open too, yet the biome's second stage ranks above it.
    EXPECT_EQ(Fotorahmen::bester("riff"), "fotorahmen_riff_2");
    EXPECT_EQ(Fotorahmen::bester("tief"), "fotorahmen_tief_2");
}

// Thirty levels of six per biome: 27 of 90 stars open the first overall
// frame, 6 of 18 in the biome do not reach its second (9 needed).
TEST(Fotorahmen, OverallFrameRanksAboveTheBiomesFirst) {
    test::Spiel spiel(test::data_dir() / "content");
    // The numbers below hold only for thirty levels, so a changed level count stops the test here
    // instead of giving puzzling failures.
    ASSERT_EQ(Fotorahmen::alle_sterne_max(), 90);
    Value& worlds = spiel.doc()["worlds"];
    for (const char* id : {"korallenriff_1", "korallenriff_2", "arktis_1", "arktis_2", "arktis_3",
                           "hochsee_1", "hochsee_2", "tiefsee_1", "tiefsee_2"})
        worlds[id] = {{"stars", 3}};
    EXPECT_EQ(Fotorahmen::schwelle("korallenriff", 2), 9);
    EXPECT_EQ(Fotorahmen::schwelle("korallenriff", 3), 15);
    EXPECT_EQ(Fotorahmen::schwelle("gesamt", 1), 27);
    // Nine levels with three stars each make exactly 27, so reaching the threshold is enough.
    EXPECT_TRUE(Fotorahmen::ist_frei("gesamt", 1));
    EXPECT_FALSE(Fotorahmen::ist_frei("korallenriff", 2));
    EXPECT_EQ(Fotorahmen::bester("korallenriff"), "fotorahmen_gesamt_1");
}

// loch and tafel are resolved separately: an entry with only one of them keeps the default for the
// other. An entry with neither usable, or none at all, gives both defaults.
TEST(Fotorahmen, MeasuresFallBackPerKey) {
    test::Spiel spiel;
    const auto voll = Fotorahmen::masse("fotorahmen_riff_1");
    EXPECT_EQ(voll.loch, engine::Rect2(0.1, 0.2, 0.6, 0.5));
    EXPECT_EQ(voll.tafel, engine::Rect2(0.3, 0.8, 0.4, 0.1));
    const Fotorahmen::Masse standard;
    const auto nur_loch = Fotorahmen::masse("fotorahmen_riff_2");
    EXPECT_EQ(nur_loch.loch, engine::Rect2(0.12, 0.12, 0.76, 0.64));
    EXPECT_EQ(nur_loch.tafel, standard.tafel);
    const auto kaputt = Fotorahmen::masse("fotorahmen_riff_3");
    EXPECT_EQ(kaputt.loch, standard.loch);
    EXPECT_EQ(kaputt.tafel, standard.tafel);
    EXPECT_EQ(Fotorahmen::masse("fotorahmen_tief_1").loch, standard.loch);
    EXPECT_FALSE(Fotorahmen::bild("fotorahmen_riff_1"));
    // A name leading out of the folder gives no picture, just like a frame without one.
    EXPECT_FALSE(Fotorahmen::bild("../geheim"));
}

TEST(Fotorahmen, MeasuresAreReadOnceAndHeldForTheRun) {
    test::TempDir content;
    const auto datei = content.path() / "fotorahmen.json";
    ASSERT_TRUE(
        engine::write_text_atomic(datei, R"({"fotorahmen_x_1": {"loch": [0.1, 0.2, 0.6, 0.5]}})"));
    test::Spiel spiel(content.path());
    EXPECT_EQ(Fotorahmen::masse("fotorahmen_x_1").loch, engine::Rect2(0.1, 0.2, 0.6, 0.5));
    ASSERT_TRUE(engine::write_text_atomic(datei, R"({"fotorahmen_x_1": {"loch": [0, 0, 1, 1]}})"));
    // The file has changed on disk, but the values from the first read still apply.
    EXPECT_EQ(Fotorahmen::masse("fotorahmen_x_1").loch, engine::Rect2(0.1, 0.2, 0.6, 0.5));
}

}  // namespace
}  // namespace glimmaro
