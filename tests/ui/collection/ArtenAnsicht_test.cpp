/*
 * Checks the species tab, which lays out a four-column grid but creates cards only for the rows
 * near the view. Tests fill the content, load it, record photos or sightings, and then open the
 * tab; scrolling, sorting or filtering recomputes the list and the band of cards. The card height
 * is measured at run time and shared between tabs through a static memo, so a tab's first layout
 * depends on what earlier tabs learned. Taps on a card lead on to the detail view, drags to
 * scrolling.
 */
#include "ui/collection/ArtenAnsicht.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SammlungFixture.h"
#include "content/ContentDB.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "ui/TouchRolle.h"
#include "ui/collection/ArtenKarte.h"
#include "ui/collection/MeisterEmblem.h"
#include "ui/collection/SpeciesDetail.h"

namespace glimmaro::test {
namespace {

// The height memo is static and would carry a learned height from one test into the next, so it is
// emptied on both sides of each test.
struct ArtenAnsichtTest : SammlungFixture {
    ArtenAnsichtTest() { ArtenAnsicht::hoehen_memo().clear(); }
    ~ArtenAnsichtTest() override { ArtenAnsicht::hoehen_memo().clear(); }

    // Returns a settled tab, meaning the card height is already learned. The test about learning
    // builds its tab by hand, because it has to look at single frames.
    ArtenAnsicht* zeige() {
        auto* tab = add<ArtenAnsicht>();
        tab->set_offsets_preset(engine::LayoutPreset::FullRect);
        settle();
        return tab;
    }
    static std::vector<std::string> ids(const ArtenAnsicht* tab) {
        std::vector<std::string> out;
        for (const auto& art : tab->liste())
            out.push_back(art->id);
        return out;
    }
    static std::string text(ArtenKarte* karte, const std::string& name) {
        auto* l = karte ? dynamic_cast<engine::Label*>(karte->find_child(name)) : nullptr;
        // A missing card or label gives a marker instead of a crash, and the marker cannot be
        // mistaken for an empty label.
        return l ? l->text() : "<none>";
    }
};

TEST_F(ArtenAnsichtTest, OnlyTheRowsInViewAndOneBeyondEachEdgeExistAsCards) {
    for (int i = 0; i < 400; ++i)
        welt.fish("art_" + std::to_string(1000 + i), "haeufig", 10);
    laden();
    auto* tab = zeige();
    // 400 species in four columns make 100 rows, so the last row index is 99.
    ASSERT_EQ(tab->liste().size(), 400u);
    // The distance from one row's top to the next: card height plus gap.
    const double s = tab->karten_hoehe() + ArtenAnsicht::V_ABSTAND;
    const double sicht = tab->rolle()->size().y;
    // A hundred rows have only 99 gaps, hence one gap is taken off the end.
    EXPECT_NEAR(tab->raster()->custom_minimum_size().y, 100 * s - ArtenAnsicht::V_ABSTAND, 1e-6);

    // Recomputes the expected band independently of the tab. With a row distance of 300, a view of
    // 900 and an offset of 5000, the view touches rows 16 to 19; one more on each side gives rows
    // 15 to 20, that is cards 60 to 83. The clamps to 0 and 99 matter at both ends of the list.
    const auto erwartet = [&](double oben) {
        const int erste = std::max(static_cast<int>(std::floor(oben / s)) - 1, 0);
        const int letzte = std::min(static_cast<int>(std::floor((oben + sicht) / s)) + 1, 99);
        std::vector<int> out;
        for (int i = erste * 4; i < (letzte + 1) * 4; ++i)
            out.push_back(i);
        return out;
    };
    EXPECT_EQ(tab->gemachte_karten(), erwartet(0));
    // A plain offset, one half a row further, a far jump that shares no cards with the one before,
    // and the very end where the upper clamp applies.
    for (int oben : {5000, 5000 + static_cast<int>(s / 2), 12000, tab->rolle()->max_v_scroll()}) {
        tab->rolle()->set_v_scroll(oben);
        frame();
        EXPECT_EQ(tab->gemachte_karten(), erwartet(tab->rolle()->v_scroll())) << oben;
        // Cards that left the band are gone by the end of the frame.
        EXPECT_EQ(tab->raster()->child_count(), static_cast<int>(erwartet(oben).size())) << oben;
    }
    // Each made card sits in its cell.
    const int i = tab->gemachte_karten().front();
    // Four columns have three gaps of 12 between them, which makes the 36. The band starts at a
    // multiple of four, so card i is in the first column and i + 1 in the second.
    const double c = (tab->raster()->size().x - 36) / 4;
    EXPECT_NEAR(tab->karte(i)->position().y, (i / 4) * s, 1e-6);
    EXPECT_NEAR(tab->karte(i + 1)->position().x, c + 12, 1e-6);
    EXPECT_NEAR(tab->karte(i)->size().x, c, 1e-6);
}

TEST_F(ArtenAnsichtTest, TheCardHeightIsLearnedOnceAndTheNextTabStartsWithIt) {
    kleine_welt();
    laden();
    auto* tab = add<ArtenAnsicht>();
    tab->set_offsets_preset(engine::LayoutPreset::FullRect);
    frame();
    const double gelernt = tab->karten_hoehe();
    // The height has to differ from the default, otherwise nothing would prove that it was
    // measured.
    EXPECT_NE(gelernt, ArtenAnsicht::HOEHE_VORGABE);
    ASSERT_EQ(ArtenAnsicht::hoehen_memo().size(), 1u);
    EXPECT_EQ(ArtenAnsicht::hoehen_memo().begin()->second, gelernt);
    EXPECT_EQ(tab->karte(0)->size().y, gelernt);
    tab->queue_free();
    frame();

    // The next tab lays out with the memo's height before any check ran;
    // the check then only corrects a height that differs from the cards'.
    const std::string schluessel = ArtenAnsicht::hoehen_memo().begin()->first;
    // A wrong height is planted on purpose: 333 can only appear in the layout if the tab really
    // starts from the memo.
    ArtenAnsicht::hoehen_memo()[schluessel] = 333;
    auto* zweiter = add<ArtenAnsicht>();
    zweiter->set_offsets_preset(engine::LayoutPreset::FullRect);
    std::vector<double> laengen;
    // Connected before the first frame, so that the starting length is recorded as well as the
    // correction that follows it within the same frame.
    zweiter->raster()->minimum_size_changed.connect(
        zweiter, [&] { laengen.push_back(zweiter->raster()->custom_minimum_size().y); });
    frame();
    ASSERT_FALSE(laengen.empty());
    // Three rows of 345 minus the trailing gap, 1023 in all.
    EXPECT_EQ(laengen.front(), 3 * (333 + 12) - 12);  // ten species in three rows
    EXPECT_EQ(zweiter->karten_hoehe(), gelernt);
    EXPECT_EQ(ArtenAnsicht::hoehen_memo()[schluessel], gelernt);
}

TEST_F(ArtenAnsichtTest, CardsShowTheDisplayStateOfTheirSpecies) {
    kleine_welt();
    laden();
    deutsch();
    fotografiert("c", "gold", 3);
    fotografiert("e", "silber", 120);  // mastery 3 for a rare species
    // A sighting alone gives the state "gesichtet" with the place in the status line; a photo
    // leads to "foto" with grade and count.
    gesichtet("a", "riff_2");
    gesichtet("b", "weg_1");  // a level the content no longer holds
    // A species the content no longer holds neither shows nor counts.
    fotografiert("weg", "perfekt", 9);
    gesichtet("weg_auch");
    auto* tab = zeige();
    // Mode 0: by rarity, then name.
    EXPECT_EQ(ids(tab),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "p", "q"}));

    ArtenKarte* a = tab->karte(0);
    EXPECT_EQ(a->zustand(), "gesichtet");
    EXPECT_EQ(text(a, "name"), engine::tr("FISH_a"));
    EXPECT_EQ(text(a, "status"),
              engine::tr("UI_SIGHTED_IN", {{"world", engine::tr("WELT_RIFF_2")}}));
    EXPECT_EQ(a->find_child("MeisterEmblem"), nullptr);
    // The level is gone from the content, so the place is shown as a question mark while the
    // sighting itself still counts.
    EXPECT_EQ(text(tab->karte(1), "status"), engine::tr("UI_SIGHTED_IN", {{"world", "?"}}));

    ArtenKarte* c = tab->karte(2);
    EXPECT_EQ(c->zustand(), "foto");
    EXPECT_EQ(text(c, "status"),
              engine::tr("UI_PHOTO_COUNT", {{"grade", engine::tr("GRADE_GOLD")}, {"count", 3}}));
    auto* emblem = dynamic_cast<MeisterEmblem*>(tab->karte(4)->find_child("MeisterEmblem"));
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->stufe, 3);

    ArtenKarte* d = tab->karte(3);
    EXPECT_EQ(d->zustand(), "unbekannt");
    // An undiscovered species must not give away its name.
    EXPECT_EQ(text(d, "name"), engine::tr("UI_UNKNOWN_NAME"));
    EXPECT_EQ(text(d, "status"), engine::tr("UI_NOT_DISCOVERED"));

    // Only photographed species count. The first pair was merely sighted and stays at 0/2, while c
    // and e each bring their pair to 1/2.
    EXPECT_EQ(tab->zusammenfassung()->text(),
              engine::tr("RARITY_HAEUFIG") + " 0/2   \xC2\xB7   " +
                  engine::tr("RARITY_UNGEWOEHNLICH") + " 1/2   \xC2\xB7   " +
                  engine::tr("RARITY_SELTEN") + " 1/2   \xC2\xB7   " +
                  engine::tr("RARITY_SEHR_SELTEN") + " 0/2   \xC2\xB7   " +
                  engine::tr("RARITY_PHANTOM") + " 0/2");
}

TEST_F(ArtenAnsichtTest, NamesShrinkWithTheirLength) {
    struct Fall {
        const char* name;
        int groesse;
    };
    // The steps fall at 14 and 18 characters. Length is counted in characters, not bytes: the last
    // name has 13 letters but takes 26 bytes in UTF-8, and still gets the largest size.
    for (const Fall& f :
         {Fall{"Dreizehn Zeic", 26}, Fall{"Vierzehn Zeich", 23}, Fall{"Siebzehn Zeichen!", 23},
          Fall{"Achtzehn Zeichen!!", 20}, Fall{"Äöüßäöüßäöüßä", 26}})
        EXPECT_EQ(ArtenKarte::namen_groesse(f.name), f.groesse) << f.name;
}

TEST_F(ArtenAnsichtTest, FilterAndSortCycleAndSeasonSpeciesShowOnlyOncePhotographedWithoutAFilter) {
    kleine_welt();
    // Two season species, of which only s1 is photographed below; s2 must not appear in any of the
    // lists.
    welt.fish("s1", "selten", 10, "2026-12");
    welt.fish("s2", "selten", 10, "2026-12");
    laden();
    fotografiert("s1", "perfekt");
    fotografiert("h", "bronze");
    fotografiert("a", "perfekt");
    auto* tab = zeige();
    EXPECT_EQ(ids(tab),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "s1", "g", "h", "p", "q"}));

    tab->sortierung_weiter();  // by grade: perfekt first, unphotographed last
    // Both perfect photos come first, then the bronze one; species without a photo follow in the
    // order of mode 0.
    EXPECT_EQ(ids(tab),
              (std::vector<std::string>{"a", "s1", "h", "b", "c", "d", "e", "f", "g", "p", "q"}));
    tab->sortierung_weiter();  // by name
    EXPECT_EQ(ids(tab).front(), "a");
    tab->sortierung_weiter();  // missing only, never a season species
    EXPECT_EQ(ids(tab), (std::vector<std::string>{"b", "c", "d", "e", "f", "g", "p", "q"}));
    tab->sortierung_weiter();
    // Four steps lead back to the first mode.
    EXPECT_EQ(tab->sortierung(), 0);

    // Changing the filter must bring the list back to the top, so the view is moved away from it
    // first.
    tab->rolle()->set_v_scroll(200);
    tab->biom_weiter();
    EXPECT_EQ(tab->biom(), "riff");
    EXPECT_EQ(tab->rolle()->v_scroll(), 0);
    // With a biome chosen, s1 drops out as well, although it is photographed.
    EXPECT_EQ(ids(tab), (std::vector<std::string>{"a", "c", "e", "g", "p"}));
    EXPECT_EQ(tab->biom_knopf()->text(), "\xE2\x97\x88  " + engine::tr("BIOME_RIFF"));
    tab->biom_weiter();
    EXPECT_EQ(tab->biom(), "wald");
    tab->biom_weiter();
    EXPECT_EQ(tab->biom(), "");
    EXPECT_EQ(tab->biom_knopf()->text(), "\xE2\x97\x88  " + engine::tr("UI_FILTER_ALL_BIOMES"));
}

TEST_F(ArtenAnsichtTest, AnEmptyListMakesNoCardsButTheSummaryStillCounts) {
    kleine_welt();
    laden();
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h", "p", "q"})
        fotografiert(id);
    auto* tab = zeige();
    // Three steps reach the mode for missing species, which is empty because all ten are
    // photographed.
    for (int i = 0; i < 3; ++i)
        tab->sortierung_weiter();
    frame();
    EXPECT_TRUE(tab->liste().empty());
    EXPECT_TRUE(tab->gemachte_karten().empty());
    // Zero rows need their own case: rows times distance minus one gap would give a negative
    // length.
    EXPECT_EQ(tab->raster()->custom_minimum_size().y, 0);
    // The summary counts the whole content, not the filtered list.
    EXPECT_NE(tab->zusammenfassung()->text().find(" 2/2"), std::string::npos);
}

TEST_F(ArtenAnsichtTest, NineSpeciesMakeThreeRowsWithOneCardInTheLast) {
    for (int i = 1; i <= 9; ++i)
        welt.fish("n" + std::to_string(i), "haeufig", 10);
    laden();
    auto* tab = zeige();
    const double s = tab->karten_hoehe() + ArtenAnsicht::V_ABSTAND;
    EXPECT_NEAR(tab->raster()->custom_minimum_size().y, 3 * s - ArtenAnsicht::V_ABSTAND, 1e-6);
    EXPECT_EQ(tab->gemachte_karten().size(), 9u);
    // Index 8 is row 8 / 4 = 2 and column 8 % 4 = 0.
    EXPECT_EQ(tab->karte(8)->position(), (engine::Vec2{0, 2 * s}));
}

TEST_F(ArtenAnsichtTest, ATapOnACardOpensItsDetailAndADragScrollsInstead) {
    kleine_welt();
    laden();
    fotografiert("a");
    auto* tab = zeige();
    ArtenKarte* karte = tab->karte(0);
    ASSERT_NE(karte, nullptr);
    const engine::Vec2 mitte = karte->global_rect().center();
    press(mitte);
    // The press starts and ends over the list but moves 60 units, so the release must not count as
    // a tap on the card.
    move(mitte + engine::Vec2{0, -60});
    release(mitte + engine::Vec2{0, -60});
    frame();
    EXPECT_EQ(tree.root()->find_child("SpeciesDetail", false), nullptr);

    // The card pointer is still good after the drag: 60 units do not push the first row out of the
    // band.
    tippe(karte);
    auto* detail = dynamic_cast<SpeciesDetail*>(tree.root()->find_child("SpeciesDetail", false));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->species->id, "a");
    EXPECT_EQ(detail->state, "foto");
}

}  // namespace
}  // namespace glimmaro::test
