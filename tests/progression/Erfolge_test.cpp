/*
 * Checks how badges are counted, announced, pinned as favourites and turned into text, against a
 * small save document filled in the ErfolgeTest constructor. Progress is worked out from that
 * document when asked, so a test changes spiel.doc() and simply asks again. What the document
 * keeps is the list of celebrated ids and, under the profile, the list of favourites. Badges
 * travel as whole records, which badge() looks up by id. The last test stands apart: it installs
 * its own ContentDB over a temporary directory.
 */
#include "progression/Erfolge.h"

#include <gtest/gtest.h>

#include <map>

#include "SpielFixture.h"
#include "content/ContentDB.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"

namespace glimmaro {
namespace {

using engine::Value;

// An unknown id is recorded as a non-fatal failure, because gtest's ASSERT macros need a function
// returning void; the caller then goes on with an empty object.
Value badge(const std::string& id) {
    for (const auto& a : Erfolge::alle())
        if (a["id"] == id)
            return a;
    ADD_FAILURE() << "no badge " << id;
    return Value::object();
}

// Keeps the order of the records, so comparisons with the result check the order as well as the
// contents.
std::vector<std::string> ids(const Value& records) {
    std::vector<std::string> out;
    for (const auto& a : records)
        out.push_back(a["id"]);
    return out;
}

// A player with three counted species (one the content no longer knows),
// a season species photographed four times, two crowns and some stars.
class ErfolgeTest : public ::testing::Test {
protected:
    ErfolgeTest() {
        Value& d = spiel.doc();
        // The photo counts add up to 3 + 1 + 4 + 1 = 9. One is written as 1.0, so a floating-point
        // number has to count like an integer.
        d["codex"] = {{"a", {{"best_grade", "gold"}, {"photo_count", 3}}},
                      {"b", {{"best_grade", "silber"}, {"photo_count", 1.0}}},
                      {"s", {{"best_grade", "perfekt"}, {"photo_count", 4}}},
                      {"fremd", {{"best_grade", "bronze"}, {"photo_count", 1}}}};
        d["worlds"] = {{"riff_1", {{"stars", 3}, {"prisma", 3}}}, {"riff_2", {{"stars", 2}}}};
        d["statistik"] = {{"tauchgaenge", 2}};
        // Of the ranks 5, 1 and 3 only the last two are podium places: krone_podest counts two
        // seasons and krone_sieg one.
        d["bestenliste"] = {{"ausgewertet", {{"2027-03", 5}, {"2026-12", 1}, {"2026-09", 3}}}};
    }

    test::Spiel spiel;
};

TEST_F(ErfolgeTest, ProgressComesFromTheSaveDocument) {
    // Each pair is {jetzt, ziel}, the current count and the goal. The count is not capped at the
    // goal: fotos_1 stands at 9 of 5.
    const std::map<std::string, std::pair<int, int>> erwartet = {
        {"arten_1", {3, 2}},
        {"arten_alle", {3, 5}},  // default: species that are not season species
        {"fotos_1", {9, 5}},     // every entry's photos, season species included
        {"gold_alle", {1, 5}},
        {"phantome_alle", {0, 2}},
        {"sterne_alle", {5, 9}},  // 3 x three levels
        {"drei_sterne_1", {1, 1}},
        {"biome_alle", {1, 2}},  // tief holds only "a"
        {"tauchgaenge_1", {2, 3}},
        {"saison_s", {4, 4}},
        {"krone_podest", {2, 1}},
        {"krone_sieg", {1, 1}},
        {"biom_entdecker_riff", {2, 3}},  // a, b, c; phantoms left out; own "ziel" unused
        {"biom_phantome_tief", {0, 1}},   // nothing to count: never reached
        {"biom_sterne_riff", {1, 2}},
        {"raetsel", {0, 1}},
    };
    for (const auto& a : Erfolge::alle()) {
        const std::string id = a["id"];
        // Has to be fatal, since at() below throws for an id that is not in the table. A badge
        // added to the fixture's content therefore needs a row here.
        ASSERT_TRUE(erwartet.count(id)) << id;
        const Value s = Erfolge::stand(a);
        EXPECT_EQ(s["jetzt"], erwartet.at(id).first) << id;
        EXPECT_EQ(s["ziel"], erwartet.at(id).second) << id;
    }
    // Meeting the goal exactly is enough: arten_1 (3 of 2), fotos_1 (9 of 5), drei_sterne_1 (1 of
    // 1), saison_s (4 of 4), krone_podest (2 of 1) and krone_sieg (1 of 1).
    EXPECT_EQ(Erfolge::anzahl_erreicht(), 6);
    // Season 2027-03 is missing because of its rank 5, and the rest comes back in season order,
    // although the constructor lists 2026-12 first.
    EXPECT_EQ(Erfolge::saison_kronen(), Value::array({{{"saison", "2026-09"}, {"rang", 3}},
                                                      {{"saison", "2026-12"}, {"rang", 1}}}));
    // Nothing about progress is stored.
    EXPECT_TRUE(engine::as_list(spiel.doc()[Erfolge::GEFEIERT]).empty());
}

// Breaks the record at three depths: the whole value is a string, "ausgewertet" is a list instead
// of an object, and a rank is text. Each has to read as no crowns rather than fail.
TEST_F(ErfolgeTest, MalformedCrownsCountAsNone) {
    for (const Value& kaputt : {Value("x"), Value{{"ausgewertet", Value::array({1})}},
                                Value{{"ausgewertet", {{"2026-12", "eins"}}}}}) {
        spiel.doc()["bestenliste"] = kaputt;
        EXPECT_TRUE(Erfolge::saison_kronen().empty()) << kaputt;
        EXPECT_FALSE(Erfolge::erreicht(badge("krone_sieg")));
    }
}

TEST_F(ErfolgeTest, EachBadgeIsCelebratedOnce) {
    const std::vector<std::string> neu = {"arten_1",  "fotos_1",      "drei_sterne_1",
                                          "saison_s", "krone_podest", "krone_sieg"};
    EXPECT_EQ(ids(Erfolge::neu_erreichte()), neu);
    // neu_erreichte() writes the save itself, so the announcement is not repeated after a restart.
    EXPECT_TRUE(engine::file_exists(spiel.save().save_path()));
    EXPECT_TRUE(Erfolge::neu_erreichte().empty());

    // A badge that stops being reached stays celebrated; a newly reached one
    // is the only one announced.
    spiel.doc()["codex"].erase("b");
    // Lifts tauchgaenge_1 from 2 to its goal of 3.
    spiel.doc()["statistik"]["tauchgaenge"] = 3;
    EXPECT_EQ(ids(Erfolge::neu_erreichte()), std::vector<std::string>{"tauchgaenge_1"});
    // The six ids from the first call plus tauchgaenge_1.
    EXPECT_EQ(spiel.doc()[Erfolge::GEFEIERT].size(), 7u);
}

// liebling_umschalten() is a toggle that answers whether the badge is a favourite afterwards.
// Adding a fourth pushes out the oldest, here arten_1, while a badge not yet reached is turned
// away.
TEST_F(ErfolgeTest, FavouritesKeepTheNewestThree) {
    EXPECT_TRUE(Erfolge::liebling_umschalten(badge("arten_1")));
    EXPECT_TRUE(Erfolge::liebling_umschalten(badge("fotos_1")));
    EXPECT_TRUE(Erfolge::liebling_umschalten(badge("drei_sterne_1")));
    EXPECT_TRUE(Erfolge::liebling_umschalten(badge("saison_s")));
    EXPECT_EQ(ids(Erfolge::lieblinge()),
              (std::vector<std::string>{"fotos_1", "drei_sterne_1", "saison_s"}));
    EXPECT_FALSE(Erfolge::ist_liebling(badge("arten_1")));

    // Not reached: refused, nothing changes.
    EXPECT_FALSE(Erfolge::liebling_umschalten(badge("arten_alle")));
    EXPECT_EQ(Erfolge::lieblinge().size(), 3u);

    // Removing answers false and saves.
    engine::remove_file(spiel.save().save_path());
    // The save file was deleted just before, so its return proves that this call wrote it.
    EXPECT_FALSE(Erfolge::liebling_umschalten(badge("fotos_1")));
    EXPECT_TRUE(engine::file_exists(spiel.save().save_path()));
    EXPECT_EQ(spiel.doc()["profil"][Erfolge::LIEBLINGS_KEY],
              Value::array({"drei_sterne_1", "saison_s"}));

    // A favourite no longer reached is dropped at the next addition.
    spiel.doc()["worlds"]["riff_1"]["stars"] = 2;
    // With riff_1 down to two stars, drei_sterne_1 stands at 0 of 1. The list held only two ids,
    // so it is dropped for not being reached and not for lack of room.
    EXPECT_TRUE(Erfolge::liebling_umschalten(badge("krone_sieg")));
    EXPECT_EQ(spiel.doc()["profil"][Erfolge::LIEBLINGS_KEY],
              Value::array({"saison_s", "krone_sieg"}));
}

// Favourites come first, then the celebrated list is read from its end until the row has three
// badges.
TEST_F(ErfolgeTest, BadgeRowFillsFromTheLatestCelebrated) {
    spiel.doc()[Erfolge::GEFEIERT] = {"arten_1", "fotos_1", "drei_sterne_1"};
    spiel.doc()["profil"][Erfolge::LIEBLINGS_KEY] = {"krone_sieg"};
    EXPECT_EQ(ids(Erfolge::sandbank()),
              (std::vector<std::string>{"krone_sieg", "drei_sterne_1", "fotos_1"}));
    // Reading a missing favourites list creates it, empty.
    spiel.doc()["profil"].erase(Erfolge::LIEBLINGS_KEY);
    EXPECT_TRUE(Erfolge::lieblinge().empty());
    EXPECT_EQ(spiel.doc()["profil"][Erfolge::LIEBLINGS_KEY], Value::array());
    // Without favourites the row is the celebrated list in reverse.
    EXPECT_EQ(ids(Erfolge::sandbank()),
              (std::vector<std::string>{"drei_sterne_1", "fotos_1", "arten_1"}));
}

TEST_F(ErfolgeTest, NamesDescriptionsAndMedals) {
    test::TempDir dir;
    ASSERT_TRUE(
        engine::write_text(dir.path() / "de.po",
                           "msgid \"ERFOLG_KAT_STERNE_TEXT\"\nmsgstr \"{n} Sterne{biom}\"\n\n"
                           "msgid \"ERFOLG_KAT_BIOM_STERNE_TEXT\"\nmsgstr \"{n} in {biom}\"\n\n"
                           "msgid \"BIOME_RIFF\"\nmsgstr \"Riff\"\n\n"
                           "msgid \"UI_KRONE_SAISON_PLATZ\"\nmsgstr \"{saison}: Platz {rang}\"\n"));
    engine::Translations texte(dir.path());
    texte.set_locale("de");
    // The active translations are global state that the calls below read. No text is defined for
    // most keys, so many expectations are the bare key.
    engine::Translations::set_active(&texte);

    EXPECT_EQ(Erfolge::name(badge("arten_alle")), "ERFOLG_KAT_ARTEN X");
    EXPECT_EQ(Erfolge::name(badge("arten_1")), "ERFOLG_KAT_ARTEN I");
    EXPECT_EQ(Erfolge::name(badge("biom_sterne_riff")), "Riff: ERFOLG_KAT_BIOM_STERNE");
    // No text exists for a BIOME_TIEF key, so the biome's id stands in for its name; riff above
    // has a text and shows as "Riff".
    EXPECT_EQ(Erfolge::name(badge("biom_phantome_tief")), "tief: ERFOLG_KAT_BIOM_PHANTOME");
    EXPECT_EQ(Erfolge::name(badge("saison_s")), "FISH_S \u00d7 4");
    spiel.doc()["codex"].erase("s");
    // The number after the name depends on the collection entry and disappears with it.
    EXPECT_EQ(Erfolge::name(badge("saison_s")), "FISH_S");

    // {n} takes the goal, 9, and {biom} becomes empty for a badge that is not tied to a biome.
    EXPECT_EQ(Erfolge::beschreibung(badge("sterne_alle")), "9 Sterne");
    EXPECT_EQ(Erfolge::beschreibung(badge("biom_sterne_riff")), "2 in Riff");
    EXPECT_EQ(Erfolge::beschreibung(badge("krone_sieg")), "ERFOLG_KAT_KRONE_SIEG_TEXT");
    EXPECT_EQ(Erfolge::beschreibung(badge("krone_podest")), "ERFOLG_KAT_KRONE_TEXT");
    EXPECT_EQ(Erfolge::beschreibung(badge("tauchgaenge_1")), "ERFOLG_EIGEN");
    EXPECT_EQ(Erfolge::krone_text({{"saison", "2026-09"}, {"rang", 3}}), "2026-09: Platz 3");
    // texte is a local object, so the global pointer must be cleared before it is destroyed.
    engine::Translations::set_active(nullptr);

    EXPECT_EQ(Erfolge::metall(badge("arten_1")), "bronze");
    EXPECT_EQ(Erfolge::farbe(badge("gold_alle")), engine::Color::from_hex("#c4ccd4"));
    // A medal name without a colour of its own still yields a usable colour.
    EXPECT_EQ(Erfolge::farbe({{"orden", "platin"}}), engine::Color::from_hex("#c17f4a"));
    EXPECT_EQ(Erfolge::motiv(badge("krone_sieg")), "steuerrad");
    EXPECT_EQ(Erfolge::motiv(badge("biom_sterne_riff")), "stern");
    EXPECT_EQ(Erfolge::bild(badge("arten_1")), "orden_arten_1");
    EXPECT_EQ(Erfolge::bild(badge("phantome_alle")), "orden_geist");

    EXPECT_EQ(ids(Erfolge::vom_biom("riff")),
              (std::vector<std::string>{"biom_entdecker_riff", "biom_sterne_riff"}));
    // The progress table above has sixteen badges; the three tied to a biome are left out here.
    EXPECT_EQ(Erfolge::allgemein().size(), 13u);
}

// Uses no Spiel, so the ContentDB is registered by hand and taken out again at the end to keep it
// from reaching later tests.
TEST(ErfolgeOhneDatei, MissingFileGivesNoBadges) {
    test::TempDir dir;
    Registry::set(std::make_unique<ContentDB>(
        nullptr, ContentDB::Options{dir.path(), dir.path() / "bilder"}));
    EXPECT_TRUE(Erfolge::alle().empty());
    // Valid JSON, but with an object at the top where a list of badges belongs, which counts as no
    // badges.
    ASSERT_TRUE(engine::write_text(dir.path() / "achievements.json", "{\"id\": \"x\"}"));
    EXPECT_TRUE(Erfolge::alle().empty());
    EXPECT_EQ(Erfolge::anzahl_erreicht(), 0);
    Registry::reset(ContentDB::kName);
}

}  // namespace
}  // namespace glimmaro
