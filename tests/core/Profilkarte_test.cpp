/*
 * Checks the packing of a profile card into one positive 64-bit number, its reading back and its
 * hex text form. Pictures and badges travel as places in a table, counted from 1 with 0 for none,
 * so packen and entpacken need the same table in the same order. The lowest two bits name the
 * layout, which decides how entpacken splits the rest. Values too large for their field are
 * capped, not wrapped. The last test follows a card from the save through eigene, packen and
 * entpacken, with the table read from a file.
 */
#include "core/Profilkarte.h"

#include <gtest/gtest.h>

#include "support/SpielWelt.h"

namespace glimmaro {
namespace {

using engine::Value;

Profilkarte::Tabelle tabelle() {
    return {{"profil_bullauge", "profil_krone_gold", "profil_seebaer"},
            {"arten_1", "fotos_1", "sterne_1", "krone_sieg"}};
}

Value karte(Value felder = Value::object()) {
    Value k = {{"bild", "profil_seebaer"},
               {"gold", 1},
               {"silber", 2},
               {"bronze", 3},
               {"abzeichen", {"fotos_1", "krone_sieg", "arten_1"}},
               {"sterne", 321},
               {"beste_saison", 640000},
               {"level", 42}};
    // Given fields replace the defaults, so a case names only what it changes.
    for (const auto& [key, value] : felder.items())
        k[key] = value;
    return k;
}

Value rund(const Value& k) {
    return Profilkarte::entpacken(Profilkarte::packen(k, tabelle()), tabelle());
}

// A number of layout 1 or 2 laid out by hand, fields from bit 0 upward.
std::int64_t alt(std::int64_t fassung, std::int64_t bild, std::int64_t letztes) {
    // The picture has eight bits, 2 to 9, so even 200 fits; the third badge, from bit 36, stays 0.
    // The last ten bits, from 53, hold a value up to 1023 and leave bit 63 clear.
    return fassung | bild << 2 | std::int64_t{4} << 10 | std::int64_t{1} << 22 |
           std::int64_t{2} << 29 | std::int64_t{700} << 43 | letztes << 53;
}

TEST(Profilkarte, EveryFieldInItsRangeSurvivesPackingAndUnpacking) {
    const Value aus = rund(karte());
    EXPECT_EQ(aus["bild"], "profil_seebaer");
    EXPECT_EQ(aus["gold"], 1);
    EXPECT_EQ(aus["silber"], 2);
    EXPECT_EQ(aus["bronze"], 3);
    EXPECT_EQ(aus["abzeichen"], (Value{"fotos_1", "krone_sieg", "arten_1"}));
    EXPECT_EQ(aus["sterne"], 321);
    EXPECT_EQ(aus["beste_saison"], 640000);
    EXPECT_EQ(aus["beste_gedeckelt"], false);
    EXPECT_EQ(aus["level"], 42);
    EXPECT_EQ(aus["gold_mehr"], false);
    EXPECT_FALSE(aus.contains("arten"));
    // Bit 63 stays clear whatever the fields hold.
    EXPECT_GT(
        Profilkarte::packen(karte({{"sterne", 1 << 20}, {"level", 999}, {"gold", 99}}), tabelle()),
        0);
}

TEST(Profilkarte, FieldsAreClampedToTheirWidth) {
    struct Fall {
        Value felder;
        const char* feld;
        Value erwartet;
    };
    // Season points are kept in steps of 10000, rounded half up, in a field that ends at 255:
    // 14999 gives 1, 15000 gives 2, and 2550000 is the highest result. Medals end at 7, and 7
    // itself already reads as "more", since the packed number cannot tell 7 from 9.
    const std::vector<Fall> faelle = {
        {{{"beste_saison", 14999}}, "beste_saison", 10000},
        {{{"beste_saison", 15000}}, "beste_saison", 20000},
        {{{"beste_saison", 2554999}}, "beste_saison", 2550000},
        {{{"beste_saison", 99000000}}, "beste_saison", 2550000},
        {{{"beste_saison", 99000000}}, "beste_gedeckelt", true},
        {{{"beste_saison", 2534999}}, "beste_gedeckelt", false},
        {{{"gold", 9}}, "gold", 7},
        {{{"gold", 9}}, "gold_mehr", true},
        {{{"silber", 7}}, "silber_mehr", true},
        {{{"bronze", -4}}, "bronze", 0},
        {{{"sterne", 5000}}, "sterne", 1023},
        {{{"level", 0}}, "level", 1},
        {{{"level", 300}}, "level", 127},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(rund(karte(f.felder))[f.feld], f.erwartet) << f.felder.dump();
    // The field itself holds 0; the least level of 1 is put in on reading.
    EXPECT_EQ((Profilkarte::packen(karte({{"level", 0}}), tabelle()) >> 56) & 127, 0);
}

TEST(Profilkarte, PicturesAndBadgesOutsideTheTableBecomeNone) {
    const Value leer = Value{{"sterne", 3}};
    const std::int64_t zahl = Profilkarte::packen(leer, tabelle());
    EXPECT_EQ((zahl >> 2) & 63, 0);
    EXPECT_EQ((zahl >> 17) & ((std::int64_t{1} << 21) - 1), 0);
    const Value aus = Profilkarte::entpacken(zahl, tabelle());
    EXPECT_EQ(aus["bild"], "profil_bullauge");
    EXPECT_EQ(aus["abzeichen"], Value::array());
    EXPECT_EQ(aus["level"], 1);

    // An unknown badge packs as 0 and is left out; the others keep their order.
    const Value gemischt =
        rund(karte({{"abzeichen", {"sterne_1", "erfunden", "arten_1", "fotos_1"}},
                    {"bild", "profil_erfunden"}}));
    // Only three badges fit. The unknown one uses up the second place before it is left out, so
    // fotos_1, fourth in the list, is lost.
    EXPECT_EQ(gemischt["abzeichen"], (Value{"sterne_1", "arten_1"}));
    EXPECT_EQ(gemischt["bild"], "profil_bullauge");
}

TEST(Profilkarte, OlderLayoutsAreStillRead) {
    const Value eins = Profilkarte::entpacken(alt(1, 3, 250), tabelle());
    EXPECT_EQ(eins["bild"], "profil_seebaer");
    EXPECT_EQ(eins["gold"], 4);
    EXPECT_EQ(eins["abzeichen"], (Value{"arten_1", "fotos_1"}));
    EXPECT_EQ(eins["sterne"], 700);
    EXPECT_EQ(eins["arten"], 250);
    for (const char* fehlt : {"beste_saison", "level", "gold_mehr"})
        EXPECT_FALSE(eins.contains(fehlt)) << fehlt;

    // The ten bits that layout 1 reads as arten are season points in thousands here, so 1023 gives
    // 1023000. It is also the full field, which counts as capped; 640 is not.
    const Value zwei = Profilkarte::entpacken(alt(2, 1, 1023), tabelle());
    EXPECT_EQ(zwei["beste_saison"], 1023000);
    EXPECT_EQ(zwei["beste_gedeckelt"], true);
    EXPECT_FALSE(zwei.contains("level"));
    EXPECT_FALSE(zwei.contains("arten"));
    EXPECT_EQ(Profilkarte::entpacken(alt(2, 1, 640), tabelle())["beste_gedeckelt"], false);
}

TEST(Profilkarte, AnotherPlayersBrokenCardShowsTheDefaults) {
    // Picture 200 and badge 127 lie beyond any table.
    const Value fremd = Profilkarte::entpacken(alt(1, 200, 0) | std::int64_t{127} << 36, tabelle());
    EXPECT_EQ(fremd["bild"], "profil_bullauge");
    EXPECT_EQ(fremd["abzeichen"], (Value{"arten_1", "fotos_1"}));
    // 0 and 1024 name layout 0. The low two bits of -5 are 3, so looking for layout 0 would not
    // catch it; a negative number has to be refused as such.
    for (std::int64_t keine : {std::int64_t{0}, std::int64_t{-5}, std::int64_t{4} << 8})
        EXPECT_EQ(Profilkarte::entpacken(keine, tabelle()), Value::object()) << keine;

    // A table entry that is no picture name never comes out as one.
    const Profilkarte::Tabelle schlecht = {{"profil_bullauge", ""}, {}};
    EXPECT_EQ(Profilkarte::entpacken(Profilkarte::FASSUNG | 2 << 2, schlecht)["bild"],
              "profil_bullauge");
}

TEST(Profilkarte, TextFormIsExactlySixteenHexDigits) {
    EXPECT_EQ(Profilkarte::als_text(0x2a3), "00000000000002a3");
    const std::int64_t zahl = Profilkarte::packen(karte(), tabelle());
    const std::string text = Profilkarte::als_text(zahl);
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ(Profilkarte::aus_text(text), zahl);
    EXPECT_EQ(Profilkarte::aus_text("00000000000002A3"), 0x2a3);
    // These are 15 and 17 digits, a letter beyond f, a number with bit 63 set, nothing, and
    // sixteen characters with a leading space. 0 can stand for failure because a packed card is
    // greater than 0.
    for (const char* falsch : {"0000000000002a3", "000000000000002a3", "00000000000002g3",
                               "ffffffffffffffff", "", " 0000000000002a3"})
        EXPECT_EQ(Profilkarte::aus_text(falsch), 0) << falsch;
}

TEST(Profilkarte, OwnCardComesFromTheSaveAndTheTableFile) {
    test::SpielWelt w;
    w.season("2026-12", {{"beginn", "2026-12-01"}, {"ende", "2027-03-14"}});
    w.load();
    engine::write_text(
        w.dir.path() / "content" / Profilkarte::DATEI,
        Value{{"bilder", {"profil_bullauge", "../profil_kapitaen", "profil_krone_gold"}},
              {"abzeichen", Value::array()}}
            .dump());
    w.daten()["profil"]["bilder"] = {"profil_krone_gold"};
    w.daten()["profil"]["bild"] = "profil_krone_gold";
    w.daten()["bestenliste"] = {{"kronen", {{"profil_krone_gold", 2}, {"profil_krone_bronze", 1}}}};
    w.daten()["worlds"] = {{"riff_1", {{"stars", 3}}}, {"riff_2", {{"stars", 2}}}};
    w.daten()["saison_bestwerte"] = {{"2026-09", 55000}};
    w.daten()["punkte_gesamt"] = 2000;

    const Value eigene = Profilkarte::eigene();
    EXPECT_EQ(eigene["bild"], "profil_krone_gold");
    EXPECT_EQ(eigene["gold"], 2);
    EXPECT_EQ(eigene["silber"], 0);
    EXPECT_EQ(eigene["bronze"], 1);
    EXPECT_EQ(eigene["sterne"], 5);
    EXPECT_EQ(eigene["beste_saison"], 55000);
    EXPECT_EQ(eigene["level"], 3);  // 2000 lifetime points
    // eigene gives the exact 55000; only packing rounds it, 5.5 steps becoming 6.
    const Value aus = Profilkarte::entpacken(Profilkarte::packen(eigene));
    EXPECT_EQ(aus["bild"], "profil_krone_gold");
    EXPECT_EQ(aus["beste_saison"], 60000);

    // Without a readable table every picture packs as none.
    engine::write_text(w.dir.path() / "content" / Profilkarte::DATEI, "[1, 2");
    // The broken file takes effect at once, so packen called without a table does not go on using
    // the one read earlier.
    EXPECT_EQ((Profilkarte::packen(eigene) >> 2) & 63, 0);
}

}  // namespace
}  // namespace glimmaro
