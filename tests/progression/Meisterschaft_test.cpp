/*
 * Checks the mastery stages a species reaches through its number of photos. The rarity selects a
 * row of thresholds; stufe() gives the stage reached, naechste() the next threshold, and zeile()
 * builds the displayed line from both and the photo count in the save document.
 */
#include "progression/Meisterschaft.h"

#include <gtest/gtest.h>

#include "SpielFixture.h"
#include "content/ContentDB.h"
#include "core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"

namespace glimmaro {
namespace {

using engine::Value;

// A threshold counts as reached when met exactly: 24 common photos are stage 0, 25 are stage 1
// with 100 next. At stage 4 nothing follows, so naechste() gives 0.
TEST(Meisterschaft, StagesByRarity) {
    struct Fall {
        const char* rarity;
        int fotos;
        int stufe;
        int naechste;
    };
    const Fall faelle[] = {
        {"phantom", 5, 2, 15},         {"phantom", 40, 4, 0},   {"phantom", 1, 0, 2},
        {"haeufig", 24, 0, 25},        {"haeufig", 25, 1, 100}, {"haeufig", 999, 3, 1000},
        {"ungewoehnlich", 60, 2, 200}, {"selten", 250, 4, 0},   {"sehr_selten", 11, 1, 12},
        {"glitzernd", 100, 2, 400},  // an unknown rarity uses the common row
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Meisterschaft::stufe(f.rarity, f.fotos), f.stufe) << f.rarity << f.fotos;
        EXPECT_EQ(Meisterschaft::naechste(f.rarity, f.fotos), f.naechste) << f.rarity << f.fotos;
    }
    EXPECT_EQ(Meisterschaft::name(0), "");
    // Stages above 4 are treated as 4, and those below 1 have no name and a fully transparent
    // colour.
    EXPECT_EQ(Meisterschaft::name(7), "UI_MASTERY_4");
    EXPECT_EQ(Meisterschaft::farbe(-2).a, 0.0f);
    EXPECT_EQ(Meisterschaft::farbe(9), engine::Color::from_hex("#bfe9ff"));
}

// The species' photos come from its collection entry.
TEST(Meisterschaft, LineFromTheCollection) {
    test::Spiel spiel;
    test::TempDir dir;
    ASSERT_TRUE(engine::write_text(
        dir.path() / "de.po",
        "msgid \"UI_MASTERY_NONE\"\nmsgstr \"{count} von {next}\"\n\n"
        "msgid \"UI_MASTERY_LINE\"\nmsgstr \"{stage}: {count}, weiter bei {next}\"\n\n"
        "msgid \"UI_MASTERY_MAX\"\nmsgstr \"{stage} mit {count}\"\n\n"
        "msgid \"UI_MASTERY_2\"\nmsgstr \"Silber\"\n\n"
        "msgid \"UI_MASTERY_4\"\nmsgstr \"Prisma\"\n"));
    engine::Translations texte(dir.path());
    texte.set_locale("de");
    engine::Translations::set_active(&texte);

    const auto* db = Registry::get<ContentDB>();
    const auto a = db->fish("a");  // haeufig
    const auto p = db->fish("p");  // phantom
    ASSERT_TRUE(a && p);
    // No collection entry means 0 photos, and stage 0 uses the text without a stage name.
    EXPECT_EQ(Meisterschaft::zeile(*a), "0 von 25");
    spiel.doc()["codex"] = {{"a", {{"photo_count", 24.0}}}, {"p", {{"photo_count", 5}}}};
    EXPECT_EQ(Meisterschaft::zeile(*a), "24 von 25");
    EXPECT_EQ(Meisterschaft::stufe(*p), 2);
    EXPECT_EQ(Meisterschaft::zeile(*p), "Silber: 5, weiter bei 15");
    spiel.doc()["codex"]["p"]["photo_count"] = 41;
    // 41 photos are past the last phantom threshold, so the line switches to the text that names
    // no next goal.
    EXPECT_EQ(Meisterschaft::naechste(*p), 0);
    EXPECT_EQ(Meisterschaft::zeile(*p), "Prisma mit 41");
    engine::Translations::set_active(nullptr);
}

}  // namespace
}  // namespace glimmaro
