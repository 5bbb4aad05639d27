/*
 * Checks how paints for a vehicle are bought, owned and chosen, and how a paint area is read from
 * JSON. Anstrich is called without an object and works on the game that SetUp loads, so the world
 * has to be loaded first. Prices come from a file in the content folder that the fixture writes.
 * Purchases and choices land in the save under BESITZ and WAHL, which the tests read or spoil
 * directly.
 */
#include "ui/menu/Anstrich.h"

#include <gtest/gtest.h>

#include "core/GameState.h"
#include "support/SpielWelt.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct AnstrichTest : ::testing::Test {
    SpielWelt welt;
    GameState* state = nullptr;

    void SetUp() override {
        state = &welt.load();
        // Only seeblau can be bought. The other three have a price of zero, a negative one and
        // none at all.
        farben(Value::array({
            Value{{"id", "seeblau"}, {"name_key", "X"}, {"kosten", 1000}, {"a", "#2a6aa8"}},
            Value{{"id", "geschenkt"}, {"kosten", 0}},
            Value{{"id", "falsch"}, {"kosten", -500}},
            Value{{"id", "ohne_preis"}},
        }));
    }
    // Writes the whole file anew, so a second call replaces the earlier list instead of adding to
    // it.
    void farben(const Value& liste) {
        const Value datei{{"fahrzeuge", Value{{"ruderboot", Value{{"farben", liste}}}}}};
        engine::write_text(welt.content->content_dir() / Anstrich::DATEI,
                           engine::to_json_text(datei));
    }
};

TEST_F(AnstrichTest, APaintIsBoughtWithAsMuchProFoodAsMayPayForIt) {
    state->add_shells(700);
    state->add_booster(3, -1, GameState::BOOSTER_PRO);
    // 1000 shells: 2 pro food of 200 each, and 600 shells.
    ASSERT_TRUE(Anstrich::kaufen("ruderboot", "seeblau", state->deko_pro_einsatz(1000)));
    // 700 - 600 leaves 100 shells, and 3 - 2 leaves one pro food.
    EXPECT_EQ(state->shells(), 100);
    EXPECT_EQ(state->booster(GameState::BOOSTER_PRO), 1);
    EXPECT_TRUE(Anstrich::hat("ruderboot", "seeblau"));
    // Buying also chooses the paint, without a call to waehlen.
    EXPECT_EQ(Anstrich::gewaehlt("ruderboot"), "seeblau");
    EXPECT_EQ(welt.daten()[Anstrich::BESITZ], Value::array({"ruderboot/seeblau"}));
    EXPECT_TRUE(welt.save_file_exists());
    // Owned: bought again for nothing.
    EXPECT_TRUE(Anstrich::kaufen("ruderboot", "seeblau"));
    // With 100 shells left a second charge of 1000 could not succeed, so the purchase went through
    // without paying.
    EXPECT_EQ(state->shells(), 100);
}

TEST_F(AnstrichTest, APaintWithoutAPriceAboveZeroIsNeverSoldAndNeverPays) {
    state->add_shells(50);
    for (const char* id : {"geschenkt", "falsch", "ohne_preis", "gibt_es_nicht"}) {
        EXPECT_FALSE(Anstrich::kaufen("ruderboot", id, 3)) << id;
        EXPECT_FALSE(Anstrich::hat("ruderboot", id)) << id;
    }
    EXPECT_EQ(state->shells(), 50);
    // A refused purchase must not even leave an empty list in the save.
    EXPECT_FALSE(welt.daten().contains(Anstrich::BESITZ));
}

TEST_F(AnstrichTest, TooFewShellsBuyNothing) {
    // One shell short of the price: nothing is taken in part.
    state->add_shells(999);
    EXPECT_FALSE(Anstrich::kaufen("ruderboot", "seeblau"));
    EXPECT_EQ(state->shells(), 999);
}

TEST_F(AnstrichTest, TheUnpaintedLookIsEveryonesAndOddSavesReadAsNothing) {
    EXPECT_TRUE(Anstrich::hat("ruderboot", ""));
    // Both records have the wrong type. The text even equals the key a real purchase would store,
    // so only a check for a list keeps it from counting as owned.
    welt.daten()[Anstrich::BESITZ] = "ruderboot/seeblau";
    welt.daten()[Anstrich::WAHL] = Value::array({"seeblau"});
    EXPECT_FALSE(Anstrich::hat("ruderboot", "seeblau"));
    EXPECT_EQ(Anstrich::gewaehlt("ruderboot"), "");
    // Choosing repairs the record it writes to.
    Anstrich::waehlen("ruderboot", "seeblau");
    EXPECT_EQ(Anstrich::gewaehlt("ruderboot"), "seeblau");
}

TEST_F(AnstrichTest, AMissingOrBrokenFileMeansNoPaintsAndIsReadAgain) {
    // Text that does not parse gives an empty list and a null material. The valid file written
    // next must be picked up, so the failed read may not be remembered.
    engine::write_text(welt.content->content_dir() / Anstrich::DATEI, "{ kaputt");
    EXPECT_TRUE(Anstrich::farben("ruderboot").empty());
    EXPECT_EQ(Anstrich::material("ruderboot", "seeblau"), nullptr);
    farben(Value::array({Value{{"id", "rot"}, {"kosten", 10}}}));
    EXPECT_EQ(Anstrich::farben("ruderboot").size(), 1u);
}

TEST(AnstrichFlaecheTest, AreasKeepTheirColoursTurnGoldOrTakeThePaint) {
    // The a of the result is a mode, not an opacity: 0 keeps the area's own colours, 1 paints it
    // with r, g and b, 2 makes it gold.
    const auto keine = Anstrich::flaeche(Value());
    EXPECT_EQ(keine.a, 0);
    EXPECT_EQ(Anstrich::flaeche(Value("kein-hex")).a, 0);
    const auto gold = Anstrich::flaeche(Value("gold"));
    EXPECT_EQ(gold.a, 2);
    EXPECT_EQ(gold.r + gold.g + gold.b, 0);
    const auto blau = Anstrich::flaeche(Value("#0000ff"));
    EXPECT_EQ(blau.a, 1);
    EXPECT_FLOAT_EQ(blau.b, 1);
    EXPECT_FLOAT_EQ(blau.r, 0);
}

}  // namespace
}  // namespace glimmaro::test
