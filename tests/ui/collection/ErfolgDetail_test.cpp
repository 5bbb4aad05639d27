/*
 * Opens the badge detail window over a world with four dives and checks what it offers for
 * reached, open and crown badges. Each test hands zeige a badge and the window's options, then
 * taps its buttons and compares the labels, the stored favourites and the save file. The window
 * reads progress and favourites from the shared world data, so tests prepare that data before
 * opening it.
 */
#include "ui/collection/ErfolgDetail.h"

#include <gtest/gtest.h>

#include "SammlungFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "progression/Erfolge.h"

namespace glimmaro::test {
namespace {

using engine::Value;

Value tauch(const std::string& id, int ziel) {
    return Value{{"id", id}, {"art", "tauchgaenge"}, {"ziel", ziel}, {"orden", "silber"}};
}

struct ErfolgDetailTest : SammlungFixture {
    ErfolgDetailTest() {
        kleine_welt();
        abzeichen(Value::array({tauch("t1", 1), tauch("t2", 2), tauch("t3", 3), tauch("t9", 9),
                                Value{{"id", "krone_3"}, {"art", "krone"}, {"platz", 3}}}));
        laden();
        deutsch();
        // Four dives reach t1, t2 and t3 and leave t9 at 4 of 9, which gives the tests both
        // reached and open badges.
        tauchgaenge(4);
    }
    // The fields are filled in before the window joins the tree, and ownership passes on with the
    // move; the returned pointer is valid just as long as the window lives.
    ErfolgDetail* zeige(const Value& b, bool knopf = true, std::function<void()> sammlung = {},
                        const std::string& text = "UI_BADGE_ALL") {
        auto d = std::make_unique<ErfolgDetail>();
        d->abzeichen = b;
        d->lieblings_knopf = knopf;
        d->zur_sammlung = std::move(sammlung);
        d->sammlung_text = text;
        auto* detail = add(std::move(d));
        settle();
        return detail;
    }
    // Returns the list by value, so a result kept from earlier does not follow later toggles.
    Value lieblinge() { return welt.daten()["profil"][Erfolge::LIEBLINGS_KEY]; }
};

TEST_F(ErfolgDetailTest, AReachedBadgeTogglesItsFavouriteAndAFourthReplacesTheOldest) {
    // All three places are taken, with t2 in the middle, so removing and adding it again shows
    // where a new favourite goes.
    welt.daten()["profil"][Erfolge::LIEBLINGS_KEY] = Value::array({"t1", "t2", "t3"});
    auto* d = zeige(tauch("t2", 2));
    int gemeldet = 0;
    d->lieblinge_geaendert.connect(d, [&] { ++gemeldet; });
    EXPECT_EQ(d->sammlung_taste(), nullptr);
    ASSERT_NE(d->lieblings_taste(), nullptr);
    EXPECT_EQ(d->lieblings_taste()->text(), engine::tr("UI_FAVORITE_REMOVE"));
    EXPECT_NE(d->find_child("erreicht"), nullptr);
    EXPECT_EQ(d->find_child("fortschritt"), nullptr);

    tippe(d->lieblings_taste());
    EXPECT_EQ(lieblinge(), Value::array({"t1", "t3"}));
    EXPECT_EQ(d->lieblings_taste()->text(), engine::tr("UI_FAVORITE_ADD"));
    tippe(d->lieblings_taste());
    // A favourite is added at the end, which keeps the list ordered from oldest to newest; t2 has
    // lost its old place.
    EXPECT_EQ(lieblinge(), Value::array({"t1", "t3", "t2"}));
    EXPECT_EQ(gemeldet, 2);

    // A fourth favourite from another window pushes out the oldest.
    d->schliessen();
    // "t0" is not among the loaded badges; its goal of 1 is met by the four dives, so the window
    // still offers the favourite button. The list is full, and t1 at the front drops out.
    auto* neu = zeige(Value{{"id", "t0"}, {"art", "tauchgaenge"}, {"ziel", 1}});
    tippe(neu->lieblings_taste());
    EXPECT_EQ(lieblinge(), Value::array({"t3", "t2", "t0"}));
    // Toggles are saved at once.
    const auto gespeichert = engine::parse_json(*engine::read_text(welt.dir.path() / "save.json"));
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ((*gespeichert)["profil"][Erfolge::LIEBLINGS_KEY], lieblinge());
}

TEST_F(ErfolgDetailTest, AnOpenBadgeShowsItsProgressAndNoFavouriteButton) {
    auto* d = zeige(tauch("t9", 9));
    EXPECT_EQ(d->lieblings_taste(), nullptr);
    auto* bar = dynamic_cast<engine::ProgressBar*>(d->find_child("balken"));
    ASSERT_NE(bar, nullptr);
    // The bar runs in dives rather than percent: goal 9 as the maximum, 4 dives as the value.
    EXPECT_EQ(bar->max_value(), 9);
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(suche<engine::Label>(d, "stand")->text(), "4 / 9");
    EXPECT_EQ(d->find_child("erreicht"), nullptr);
}

TEST_F(ErfolgDetailTest, FromTheMainMenuItOffersOnlyTheGoldButtonWhichLeavesTheWindowOpen) {
    int gelaufen = 0;
    // The badge is reached, so the missing favourite button is due to the false passed here and
    // not to open progress.
    auto* d = zeige(
        tauch("t1", 1), false, [&] { ++gelaufen; }, "UI_BADGE_CHANGE");
    EXPECT_EQ(d->lieblings_taste(), nullptr);
    ASSERT_NE(d->sammlung_taste(), nullptr);
    EXPECT_EQ(d->sammlung_taste()->text(), engine::tr("UI_BADGE_CHANGE"));
    tippe(d->sammlung_taste());
    EXPECT_EQ(gelaufen, 1);
    EXPECT_TRUE(d->is_inside_tree());
}

TEST_F(ErfolgDetailTest, ACrownBadgeListsTheSeasonsWonUpToItsPlace) {
    const Value krone{{"id", "krone_3"}, {"art", "krone"}, {"platz", 3}};
    // With no evaluated seasons there is no crown line at all, not an empty one.
    EXPECT_EQ(zeige(krone)->kronen_zeile(), nullptr);
    // Place 3 admits ranks 1 to 3: rank 5 of 2027-01 is left out, and the other two are listed by
    // season, although written here in another order.
    welt.daten()["bestenliste"]["ausgewertet"] =
        Value{{"2026-12", 1}, {"2027-01", 5}, {"2026-09", 3}};
    auto* d = zeige(krone);
    ASSERT_NE(d->kronen_zeile(), nullptr);
    EXPECT_EQ(d->kronen_zeile()->text(),
              engine::tr("UI_KRONE_GEWONNEN_LISTE") + " " +
                  engine::tr("UI_KRONE_SAISON_PLATZ", {{"saison", "2026-09"}, {"rang", 3}}) + ", " +
                  engine::tr("UI_KRONE_SAISON_PLATZ", {{"saison", "2026-12"}, {"rang", 1}}));
}

TEST_F(ErfolgDetailTest, APressOnTheDimOrTheCloseButtonClosesAndThePanelKeepsInTheSafeArea) {
    auto* d = zeige(tauch("t1", 1));
    const engine::Rect2 panel = d->panel()->global_rect();
    EXPECT_GE(panel.size.x, ErfolgDetail::BREITE);
    EXPECT_GE(panel.position.x, 115);
    EXPECT_LE(panel.end().y, 1080 - 40);
    EXPECT_EQ(d->z_index(), ErfolgDetail::ORDNUNG);
    // The raw pointer must not be used once the window is gone; the reference turns false instead
    // and can be tested.
    engine::ObjectRef<ErfolgDetail> erstes(d);
    // The panel ends at 1040 or above, as checked before, so y = 1060 lies below it and hits the
    // dim.
    press({130, 1060});
    frame();
    EXPECT_FALSE(erstes);

    engine::ObjectRef<ErfolgDetail> zweites(zeige(tauch("t1", 1)));
    tippe(zweites->schliess_taste());
    frame();
    EXPECT_FALSE(zweites);
}

}  // namespace
}  // namespace glimmaro::test
