/*
 * Checks which species swim in the reef tab's aquarium, in what order, and how they move. Tests
 * write species and pictures first, load the content, mark species as photographed and then add
 * the tab or the bare basin. The filter stage lives in the save under one key, which the tests
 * both set by hand and step through with filter_weiter(). Movement is tested by placing a fish
 * just before an edge and running one frame.
 */
#include "ui/collection/RiffAnsicht.h"

#include <gtest/gtest.h>

#include "SammlungFixture.h"
#include "core/SaveSystem.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/io/Files.h"
#include "ui/collection/AquariumAnsicht.h"
#include "ui/collection/SchwimmendesTier.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct RiffAnsichtTest : SammlungFixture {
    RiffAnsicht* zeige() {
        auto* tab = add<RiffAnsicht>();
        tab->set_offsets_preset(engine::LayoutPreset::FullRect);
        settle();
        return tab;
    }
    // Keeps the basin's own order, which the test on rarity depends on.
    static std::vector<std::string> arten(const AquariumAnsicht* becken) {
        std::vector<std::string> out;
        for (const auto& t : becken->tiere())
            out.push_back(t.art);
        return out;
    }
    // The raw value in the save, with -1 when it is absent or no number; filter_stufe() instead
    // maps bad values to a valid stage.
    int stufe_im_save() {
        return static_cast<int>(
            engine::as_int(welt.daten()[AquariumAnsicht::FILTER_SCHLUESSEL], -1));
    }
};

TEST_F(RiffAnsichtTest, AnEmptyCollectionShowsAnEmptyBasinAtEveryStage) {
    kleine_welt();
    laden();
    deutsch();
    auto* tab = zeige();
    // There are five stages, 0 to 4, so the loop sees each of them once and the last step wraps
    // around.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(tab->becken()->tiere().empty());
        EXPECT_EQ(tab->zahl()->text(), engine::tr("UI_AQUARIUM_EMPTY"));
        tab->filter_weiter();
    }
    // Drawn water and sand without the basin pictures.
    EXPECT_FALSE(tab->becken()->hat_gemaelde());
}

TEST_F(RiffAnsichtTest, TheRarestGetThePlacesAndOnlySpeciesWithAPictureThatTheContentHoldsSwim) {
    // r10 to r14 are phantoms, r15 to r21 rare, r22 to r31 uncommon. Without r13 and r30, which
    // lack a picture, 4 + 7 + 9 = 20 species match, and "gemein" is kept out by the first stage.
    for (int i = 0; i < 22; ++i) {
        const std::string id = "r" + std::to_string(10 + i);
        const char* rarity = i < 5 ? "phantom" : i < 12 ? "selten" : "ungewoehnlich";
        welt.fish(id, rarity, 10);
        // Two of them have no picture.
        if (i != 3 && i != 20)
            artbild(id);
    }
    welt.fish("gemein", "haeufig", 10);
    artbild("gemein");
    laden();
    deutsch();
    // Photographed from r31 down to r10, so the order of collecting differs from the order of the
    // ids.
    for (int i = 21; i >= 0; --i)
        fotografiert("r" + std::to_string(10 + i));
    fotografiert("gemein");
    fotografiert("verschwunden");  // the content no longer holds it
    auto* tab = zeige();
    AquariumAnsicht* becken = tab->becken();
    EXPECT_EQ(becken->anzahl_passend, 20);
    EXPECT_EQ(tab->zahl()->text(), engine::tr("UI_SPECIES_SHORT", {{"species", 20}}));
    // Sixteen places for 20 matches: 4 phantoms and 7 rare ones leave 5 for the uncommon, so r25
    // to r22 go without.
    ASSERT_EQ(becken->tiere().size(), 16u);
    // Phantoms first, each rarity in the order the collection gained them.
    EXPECT_EQ(arten(becken),
              (std::vector<std::string>{"r14", "r12", "r11", "r10", "r21", "r20", "r19", "r18",
                                        "r17", "r16", "r15", "r31", "r29", "r28", "r27", "r26"}));
    for (const auto& t : becken->tiere()) {
        EXPECT_GE(t.tiefe, 0.55);
        EXPECT_LE(t.tiefe, 1.0);
        // Width follows depth: a fish at depth 1.0 takes a tenth of the basin, one at 0.55 takes
        // 0.055.
        EXPECT_NEAR(t.breite, 0.1 * t.tiefe, 1e-12);
        EXPECT_GE(t.y, 0.14);
        EXPECT_LE(t.y, 0.64);
    }

    // The next stage lets the common one in.
    tab->filter_weiter();
    EXPECT_EQ(stufe_im_save(), 1);
    EXPECT_EQ(becken->anzahl_passend, 21);
    EXPECT_EQ(tab->filter_knopf()->text(), "\xE2\x87\x85  " + engine::tr("UI_RIFF_ALLE"));
}

TEST_F(RiffAnsichtTest, TheSameCollectionAndStageShowTheSameFirstAquarium) {
    kleine_welt();
    for (const char* id : {"c", "e", "g", "p"})
        artbild(id);
    laden();
    for (const char* id : {"c", "e", "g", "p"})
        fotografiert(id);
    // Builds a fresh basin, reads the start values after one frame and removes it again, so that
    // the second run does not meet the first basin.
    auto lauf = [this] {
        auto* b = add<AquariumAnsicht>();
        b->set_size({1600, 800});
        frame();
        std::vector<double> xs;
        for (const auto& t : b->tiere())
            xs.push_back(t.x + t.y + t.tempo + t.phase);
        b->queue_free();
        frame();
        return xs;
    };
    const auto erstes = lauf();
    // Guards against two empty lists counting as equal. The sums are then compared exactly, with
    // no tolerance, so the start values have to be repeatable to the last bit.
    ASSERT_EQ(erstes.size(), 4u);
    EXPECT_EQ(lauf(), erstes);
}

TEST_F(RiffAnsichtTest, ASavedStageOutOfRangeReadsAsTheLastAndTheToolWrapsAndSaves) {
    kleine_welt();
    laden();
    welt.daten()[AquariumAnsicht::FILTER_SCHLUESSEL] = 9;
    EXPECT_EQ(AquariumAnsicht::filter_stufe(), 4);
    EXPECT_EQ(AquariumAnsicht::filter(), (std::vector<std::string>{"phantom"}));
    // Text in place of a number reads as the first stage, whereas a number that is too high reads
    // as the last.
    welt.daten()[AquariumAnsicht::FILTER_SCHLUESSEL] = "zwei";
    EXPECT_EQ(AquariumAnsicht::filter_stufe(), 0);
    welt.daten()[AquariumAnsicht::FILTER_SCHLUESSEL] = 9;
    auto* tab = zeige();
    // From 9, read as 4, the next stage is 0, not 10, and it is written to the file at once.
    tab->filter_weiter();
    EXPECT_EQ(stufe_im_save(), 0);
    const auto gespeichert = engine::parse_json(*engine::read_text(welt.dir.path() / "save.json"));
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ((*gespeichert)[AquariumAnsicht::FILTER_SCHLUESSEL], 0);
}

TEST_F(RiffAnsichtTest, AFishTurnsAtTheEdgesAndOneFishStartsInTheMiddle) {
    kleine_welt();
    artbild("p");
    laden();
    fotografiert("p");
    auto* becken = add<AquariumAnsicht>();
    becken->set_size({1000, 500});
    frame();
    ASSERT_EQ(becken->tiere().size(), 1u);
    auto& t = becken->tiere()[0];
    // A frame has passed, so the fish may already have drifted a little from the middle.
    EXPECT_NEAR(t.x, 0.5, 0.02);

    // The turning point keeps half the fish plus 0.01 inside the basin. At speed 0.04 a frame of
    // 0.1 covers 0.004, more than the 0.001 left, so the fish is set exactly on the limit and
    // turned.
    const double halb = t.breite / 2 + 0.01;
    t.x = 1 - halb - 0.001;
    t.richtung = 1;
    t.tempo = 0.04;
    frame(0.1);
    EXPECT_DOUBLE_EQ(t.x, 1 - halb);
    EXPECT_EQ(t.richtung, -1);
    EXPECT_TRUE(t.widget->nach_links);
    t.x = halb + 0.001;
    frame(0.1);
    EXPECT_DOUBLE_EQ(t.x, halb);
    EXPECT_EQ(t.richtung, 1);
    EXPECT_FALSE(t.widget->nach_links);
    // The widget is sized from the basin and bobs around its line.
    EXPECT_NEAR(t.widget->size().x, 1000 * t.breite, 1e-9);
    EXPECT_NEAR(t.widget->size().y, 1000 * t.breite * t.proportion, 1e-9);
    EXPECT_NEAR(t.widget->position().x + t.widget->size().x / 2, 1000 * t.x, 1e-9);
    EXPECT_LE(std::abs(t.widget->position().y + t.widget->size().y / 2 - 500 * t.y), 9 * t.tiefe);
}

TEST_F(RiffAnsichtTest, EitherBasinPictureReplacesTheDrawnSand) {
    kleine_welt();
    laden();
    // One of the two basin pictures alone is enough; it is in place before the basin is added.
    picture(AquariumAnsicht::HINTERGRUND_ALT, 64, 32);
    auto* becken = add<AquariumAnsicht>();
    becken->set_size({800, 400});
    frame();
    EXPECT_TRUE(becken->hat_gemaelde());
}

}  // namespace
}  // namespace glimmaro::test
