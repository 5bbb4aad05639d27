/*
 * Checks the badges tab: how its tiles are built in portions, how the filter cycles and sorts, and
 * how tiles follow the favourites. A stepping clock replaces real time, so the number of tiles
 * built per frame is fixed. The tab is filled from the world data when it is added, so badges,
 * dives and photos have to be set up first. Tiles may arrive over several frames, which is why
 * tests call settle before they compare ids.
 */
#include "ui/collection/ErfolgeAnsicht.h"

#include <gtest/gtest.h>

#include "SammlungFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Label.h"
#include "engine/io/Log.h"
#include "engine/os/Clock.h"
#include "progression/Erfolge.h"
#include "ui/ErfolgOrden.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/collection/ErfolgKachel.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// Every reading of the ticks takes 2 ms: three tiles fill a 6 ms budget.
struct Schrittuhr final : engine::Clock {
    // Mutable because ticks_usec is const in the interface, yet each reading has to move the time
    // on.
    mutable std::uint64_t ticks = 0;
    double unix_time() const override { return 0; }
    int utc_offset_seconds() const override { return 0; }
    // Counts in microseconds and adds before returning: the readings are 2000, 4000, 6000 and so
    // on, however fast the machine is.
    std::uint64_t ticks_usec() const override { return ticks += 2000; }
};

Value tauch(const std::string& id, int ziel) {
    return Value{{"id", id}, {"art", "tauchgaenge"}, {"ziel", ziel}};
}
Value biom(const std::string& id, const std::string& b) {
    return Value{{"id", id}, {"art", "biom_entdecker"}, {"biom", b}};
}

struct ErfolgeAnsichtTest : SammlungFixture {
    Schrittuhr uhr;

    // Runs no frame, so a test can see what is built at once when the tab is added; call settle
    // afterwards to get the rest.
    ErfolgeAnsicht* zeige() {
        auto* tab = add<ErfolgeAnsicht>(&uhr);
        tab->set_offsets_preset(engine::LayoutPreset::FullRect);
        return tab;
    }
    // Takes the labels that are direct children, in order; the grids between them and the texts
    // inside tiles are passed over.
    std::vector<std::string> ueberschriften(const ErfolgeAnsicht* tab) {
        std::vector<std::string> out;
        for (engine::Node* n : tab->abschnitte()->children())
            if (auto* l = dynamic_cast<engine::Label*>(n))
                out.push_back(l->text());
        return out;
    }
    // Lists the tiles built so far, not the badges still waiting.
    std::vector<std::string> ids(const ErfolgeAnsicht* tab) {
        std::vector<std::string> out;
        for (auto* k : tab->kacheln())
            out.push_back(engine::as_text(k->abzeichen()["id"]));
        return out;
    }
};

TEST_F(ErfolgeAnsichtTest, FortyBadgesComeTwelveAtOnceThenWithinTheBudgetOnlyWhileShown) {
    kleine_welt();
    Value liste = Value::array();
    for (int i = 0; i < 40; ++i)
        liste.push_back(tauch("t" + std::to_string(i), i + 1));
    abzeichen(liste);
    laden();
    auto* tab = zeige();
    // The first portion is built without any frame: 12 of 40 are there and 28 wait.
    EXPECT_EQ(tab->kacheln().size(), 12u);
    EXPECT_EQ(tab->wartend(), 28);
    // The frame that shows them builds no more; each later one three (6 ms).
    frame();
    EXPECT_EQ(tab->kacheln().size(), 12u);
    frame();
    EXPECT_EQ(tab->kacheln().size(), 15u);
    // A hidden tab must not go on building; two frames pass and the count stays at 15.
    tab->hide();
    frame();
    frame();
    EXPECT_EQ(tab->kacheln().size(), 15u);
    tab->show();
    // 25 tiles are missing at three per frame: eight frames bring 24 and the ninth the last one.
    for (int i = 0; i < 9; ++i)
        frame();
    EXPECT_EQ(tab->kacheln().size(), 40u);
    EXPECT_EQ(tab->wartend(), 0);
    // Once nothing is waiting the tab stops its per-frame work.
    EXPECT_FALSE(tab->is_processing());
    // In file order, and all in the general grid of three columns.
    EXPECT_EQ(ids(tab).front(), "t0");
    EXPECT_EQ(ids(tab).back(), "t39");
    auto* raster = dynamic_cast<engine::GridContainer*>(tab->abschnitte()->find_child("raster"));
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->columns(), ErfolgeAnsicht::SPALTEN);
    EXPECT_EQ(raster->child_count(), 40);
}

TEST_F(ErfolgeAnsichtTest, FiltersNarrowAndOrderTheSections) {
    kleine_welt();
    // The goals do not match the ids here: t4 needs 8 dives and t8 needs 40. With 4 dives and one
    // species photographed, t1 is reached and the other four are open.
    abzeichen(Value::array(
        {tauch("t1", 1), tauch("t4", 8), tauch("t8", 40), biom("br", "riff"), biom("bw", "wald")}));
    laden();
    deutsch();
    tauchgaenge(4);
    fotografiert("a");
    auto* tab = zeige();
    settle();
    EXPECT_EQ(ueberschriften(tab),
              (std::vector<std::string>{engine::tr("UI_BADGES_GENERAL"), engine::tr("BIOME_RIFF"),
                                        engine::tr("BIOME_WALD")}));
    EXPECT_EQ(tab->filter_knopf()->text(), "\xE2\x87\x85  " + engine::tr("UI_BADGE_FILTER_ALLE"));

    // The button's cycle is alle, fast, erreicht, offen and back to alle; the steps below rely on
    // this order.
    tab->filter_weiter();
    EXPECT_EQ(tab->filter(), "fast");
    // This filter drops the division by biome, since its order runs across the sections.
    EXPECT_EQ(ueberschriften(tab), (std::vector<std::string>{engine::tr("UI_BADGE_FILTER_FAST")}));
    // Open ones only, closest first: the reef's one species of five comes
    // before 4 of 40 dives, and the kelp badge with nothing found comes last.
    settle();
    // The shares are 4/8 = 0.5 for t4, 1/5 = 0.2 for br, 4/40 = 0.1 for t8 and 0 for bw.
    EXPECT_EQ(ids(tab), (std::vector<std::string>{"t4", "br", "t8", "bw"}));

    tab->filter_weiter();
    settle();
    EXPECT_EQ(ids(tab), (std::vector<std::string>{"t1"}));
    // The biome headings are gone as well: a section without a matching badge is left out.
    EXPECT_EQ(ueberschriften(tab), (std::vector<std::string>{engine::tr("UI_BADGES_GENERAL")}));

    tab->filter_weiter();
    settle();
    // The same four badges as under "fast", but back in their sections and in file order.
    EXPECT_EQ(ids(tab), (std::vector<std::string>{"t4", "t8", "br", "bw"}));
    tab->filter_weiter();
    EXPECT_EQ(tab->filter(), "alle");
}

TEST_F(ErfolgeAnsichtTest, WithEverythingReachedFastShowsAnEmptySectionAndOpenShowsNothing) {
    kleine_welt();
    abzeichen(Value::array({tauch("t1", 1), tauch("t2", 2)}));
    laden();
    tauchgaenge(5);
    auto* tab = zeige();
    tab->filter_weiter();
    ASSERT_EQ(ueberschriften(tab).size(), 1u);
    // The heading and one more child remain although there are no tiles, whereas "offen" below
    // leaves nothing behind.
    EXPECT_EQ(tab->abschnitte()->child_count(), 2);
    EXPECT_TRUE(tab->kacheln().empty());
    tab->filter_weiter();
    tab->filter_weiter();
    EXPECT_EQ(tab->filter(), "offen");
    EXPECT_EQ(tab->abschnitte()->child_count(), 0);
}

TEST_F(ErfolgeAnsichtTest, TheFastOrderIsStableAndKeepsUnstartedBadgesLast) {
    const Value liste = Value::array({tauch("null", 1), tauch("halb_a", 1), tauch("fertig", 1),
                                      tauch("halb_b", 1), tauch("viel", 1)});
    // Progress comes from this table and not from dives, so gefiltert is tested without a view;
    // the goals of 1 in the list play no part.
    const std::map<std::string, double> teil = {
        {"null", 0.0}, {"halb_a", 0.5}, {"fertig", 1.0}, {"halb_b", 0.5}, {"viel", 0.9}};
    // The lookup throws for an id missing from the table, so each badge in the list needs an
    // entry.
    const auto erreicht = [&](const Value& b) { return teil.at(b["id"]) >= 1.0; };
    const auto anteil = [&](const Value& b) { return teil.at(b["id"]); };
    auto namen = [](const Value& l) {
        std::vector<std::string> out;
        for (const auto& b : l)
            out.push_back(b["id"]);
        return out;
    };
    // 0.9 comes first, then the two at 0.5 in the order of the list, then 0.0; "fertig" at 1.0 is
    // reached and drops out.
    EXPECT_EQ(namen(ErfolgeAnsicht::gefiltert(liste, "fast", erreicht, anteil)),
              (std::vector<std::string>{"viel", "halb_a", "halb_b", "null"}));
    EXPECT_EQ(namen(ErfolgeAnsicht::gefiltert(liste, "erreicht", erreicht, anteil)),
              (std::vector<std::string>{"fertig"}));
    EXPECT_EQ(namen(ErfolgeAnsicht::gefiltert(liste, "offen", erreicht, anteil)),
              (std::vector<std::string>{"null", "halb_a", "halb_b", "viel"}));
    // An unknown filter name gives back the whole list unchanged, reached badges included.
    EXPECT_EQ(ErfolgeAnsicht::gefiltert(liste, "irgendwas", erreicht, anteil), liste);
}

TEST_F(ErfolgeAnsichtTest,
       FavouriteTilesRestyleWhenTheDetailTogglesAndOpenOnesNeverShowAsFavourite) {
    kleine_welt();
    abzeichen(Value::array({tauch("t1", 1), tauch("t2", 2), tauch("t9", 9)}));
    laden();
    tauchgaenge(3);
    // "t9" is still open: its id among the favourites counts for nothing.
    welt.daten()["profil"][Erfolge::LIEBLINGS_KEY] = Value::array({"t1", "t9"});
    auto* tab = zeige();
    settle();
    // These pointers are kept across the tap and the toggle, so the checks at the end also require
    // that the tiles are restyled in place and not built anew.
    const auto kacheln = tab->kacheln();
    ASSERT_EQ(kacheln.size(), 3u);
    EXPECT_TRUE(kacheln[0]->plakette()->is_visible());
    EXPECT_FALSE(kacheln[1]->plakette()->is_visible());
    EXPECT_FALSE(kacheln[2]->plakette()->is_visible());

    // A tap on the second tile opens its detail; choosing it restyles the tile at once.
    tippe(kacheln[1]);
    // The detail hangs directly below the root and not inside the tab, so it is looked for there.
    ErfolgDetail* detail = nullptr;
    for (engine::Node* n : tree.root()->children())
        if (auto* d = dynamic_cast<ErfolgDetail*>(n))
            detail = d;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->abzeichen["id"], "t2");
    // Opened from the collection itself, the detail has no button leading to it.
    EXPECT_EQ(detail->sammlung_taste(), nullptr);
    tippe(detail->lieblings_taste());
    EXPECT_TRUE(kacheln[1]->plakette()->is_visible());
    // Choosing a second favourite must not take the mark from the first.
    EXPECT_TRUE(kacheln[0]->plakette()->is_visible());
}

TEST_F(ErfolgeAnsichtTest, PictureNamesFromTheBadgesFileMustBePlainNames) {
    kleine_welt();
    abzeichen(Value::array({Value{{"id", "t1"},
                                  {"art", "tauchgaenge"},
                                  {"ziel", 1},
                                  {"bild", "../../geheim"},
                                  {"orden", "../gold"}}}));
    laden();
    // Capturing starts after loading but before the tab exists, so the messages checked below come
    // from building and drawing the tiles.
    engine::LogCapture log;
    auto* tab = zeige();
    settle();
    ASSERT_EQ(tab->kacheln().size(), 1u);
    auto* orden = dynamic_cast<ErfolgOrden*>(tab->kacheln()[0]->find_child("orden"));
    ASSERT_NE(orden, nullptr);
    (void)orden->draw_list();
    // Neither name reaches a path: the medal falls back to its drawn form.
    EXPECT_EQ(orden->zeigt(), ErfolgOrden::Zeigt::Sechseck);
    // Both refused names are logged, the medal's with the prefix "orden_" already in front, so a
    // mistake in the badges file can be traced.
    EXPECT_TRUE(log.contains("../../geheim"));
    EXPECT_TRUE(log.contains("orden_../gold"));
}

}  // namespace
}  // namespace glimmaro::test
