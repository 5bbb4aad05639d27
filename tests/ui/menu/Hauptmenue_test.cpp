/*
 * Runs the real main menu on a small made-up world and checks its layout, the queue of windows
 * over it and the ways in and out of it. A test first writes save data, season, remote values and
 * pictures, then calls oeffnen(), which starts the services and routes to the menu; data written
 * directly after that may need a new menu to show. Time passes through frame(), and the helpers of
 * the fixture look the current menu up anew on each call, because the router may have replaced it.
 */
#include "ui/menu/Hauptmenue.h"

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "core/SafeArea.h"
#include "engine/gui/Label.h"
#include "engine/gui/ProgressBar.h"
#include "engine/io/Translations.h"
#include "ui/InfoFenster.h"
#include "ui/SzenenStart.h"
#include "ui/menu/MenuBackdrop.h"
#include "ui/menu/MenueEroeffnung.h"
#include "ui/menu/SaisonBildschirm.h"
#include "ui/menu/Sandbank.h"
#include "ui/menu/SettingsDialog.h"
#include "ui/menu/StrandhausBildschirm.h"
#include "ui/menu/WerftBildschirm.h"
#include "ui/menu/WerteLeiste.h"
#include "ui/services/QuinGames.h"
#include "ui/services/StatistikFrage.h"
#include "ui/services/VideoHinweis.h"

namespace glimmaro::test {
namespace {

using engine::Rect2;
using engine::Value;
using engine::Vec2;

// Stages are numbered from 1, and each carries a free and a club reward, so that two reached
// stages make four rewards to collect.
Value saison(std::int64_t stufen) {
    Value liste = Value::array();
    for (std::int64_t i = 1; i <= stufen; ++i)
        liste.push_back(Value{{"stufe", i},
                              {"frei", Value{{"art", "muscheln"}, {"menge", 10}}},
                              {"club", Value{{"art", "muscheln"}, {"menge", 20}}}});
    return Value{{"beginn", "2026-12-01"},
                 {"ende", "2026-12-31"},
                 {"punkte_je_stufe", 1000},
                 {"name_key", "SEASON_2026_12"},
                 {"stufen", liste}};
}

struct HauptmenueTest : HauptmenueFixture {
    std::vector<std::string> ziele;

    void SetUp() override {
        HauptmenueFixture::SetUp();
        // A skip in the base leaves just the base's SetUp, so this one has to return by itself
        // before it touches a world that may not have been set up.
        if (IsSkipped())
            return;
        welt->fish("clown", "haeufig", 10);
        welt->world("korallenriff_1", "korallenriff", 1, {"clown"});
        // Both vehicles have a single stage, so level 1 already completes them; a test picks the
        // boat through the equipment levels alone.
        welt->vehicles(
            Value::array({Value{{"id", "ruderboot"},
                                {"bild_fertig", "boot_fertig"},
                                {"stages", Value::array({Value{{"cost_shells", 10}}})}},
                          Value{{"id", "kutter"},
                                {"bild_fertig", "kutter_fertig"},
                                {"stages", Value::array({Value{{"cost_shells", 10}}})}}}));
        engine::write_text(welt->dir.path() / "content/strandhaus.json",
                           engine::read_text(data_dir() / "content/strandhaus.json").value());
    }
    // Call it after the test's data is in place. The world map is replaced by a bare control that
    // notes its opening in ziele, which lets a test see that a dive was started without building
    // the real map.
    Hauptmenue* oeffnen(const std::string& sprache = "de") {
        dienste_starten(sprache);
        router->set_screen(SceneRouter::Ziel::WorldMap, [this](SceneRouter&) {
            ziele.push_back("world_map");
            return std::make_unique<engine::Control>("world_map");
        });
        router->go_to_main_menu();
        frame(3);
        return menue();
    }
    Hauptmenue* menue() const { return screen_as<Hauptmenue>(); }
    // A target that the menu does not have gives a default rectangle instead of a null access;
    // absence itself is tested through ziel().
    Rect2 rechteck(const std::string& ziel) const {
        auto* c = menue()->ziel(ziel);
        return c ? c->global_rect() : Rect2{};
    }
    // The column a button stands in with its labels.
    Rect2 spalte(const std::string& ziel) const {
        auto* c = menue()->ziel(ziel);
        auto* s = c ? dynamic_cast<engine::Control*>(c->parent()) : nullptr;
        return s ? s->global_rect() : Rect2{};
    }
    template <class T>
    T* fenster() const {
        // Looks at direct children of the menu. A window that has been closed can still be in the
        // tree while it waits for deletion, so queued nodes are passed over; otherwise the old
        // crown would be found in place of the next one.
        for (engine::Node* k : menue()->children()) {
            if (auto* f = dynamic_cast<T*>(k); f && !k->is_queued_for_deletion())
                return f;
        }
        return nullptr;
    }
    // Windows over the menu that wait for the player.
    int wartende() const {
        int n = 0;
        for (engine::Node* k : menue()->children()) {
            auto* e = dynamic_cast<engine::CanvasLayer*>(k);
            // The conditional takes the whole chain of && as its condition, so a node adds 1 if
            // all of it holds. Layers below 50 belong to the menu itself and are not counted as
            // windows.
            n += e && e->is_visible() && !k->is_queued_for_deletion() && e->layer() >= 50 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HauptmenueTest, UnderwaterTheButtonsStandAtTheirCorners) {
    welt->season("2026-12", saison(5));
    oeffnen();
    ASSERT_FALSE(menue()->strand());
    // Desktop margins 24, 12, 24, 24 on 1920 x 1080.
    EXPECT_NEAR(rechteck("start").end().x, 1920 - 24 - 8, 1);
    const Rect2 sammlung = rechteck("sammlung");
    EXPECT_NEAR(sammlung.position.x, 24, 1);
    // The buttons at the left edge are stacked in rows of SAMMLUNG_HOEHE, counted upwards from the
    // collection at the bottom: shipyard one row up, house two.
    EXPECT_NEAR(spalte("werft").end().y, spalte("sammlung").end().y - Hauptmenue::SAMMLUNG_HOEHE,
                1);
    EXPECT_NEAR(spalte("haus").end().y, spalte("sammlung").end().y - 2 * Hauptmenue::SAMMLUNG_HOEHE,
                1);
    EXPECT_NEAR(spalte("sammlung").end().y, 1080 - 24 - 10, 1);
    EXPECT_NEAR(rechteck("shop").position.x, 24 + 170, 1);
    // The season button stands left of the start button.
    EXPECT_LT(rechteck("saison").end().x, rechteck("start").position.x);
    EXPECT_NEAR(rechteck("leiste").position.x, 24, 1);
    EXPECT_NEAR(rechteck("leiste").position.y, 12 + 12, 1);
    EXPECT_NEAR(menue()->knopf("einstellungen")->global_rect().end().x, 1920 - 24, 1);
    EXPECT_NEAR(rechteck("profil").end().x, 1920 - 24 - 3, 1);
    EXPECT_GT(rechteck("bestenliste").position.y, rechteck("profil").end().y + 26);
}

TEST_F(HauptmenueTest, TheReefAndTheLogoFollowTheWindowAtAnyShape) {
    // A picture of 40 x 10 gives the logo the ratio 4 to 1, which the height check below relies
    // on.
    bild("logo_glimmaro", 40, 10, [](int, int) { return engine::Pixel{250, 200, 60, 255}; });
    oeffnen();
    MenuBackdrop* riff = nullptr;
    // Keeps the first backdrop found: once riff is set, the conditional no longer looks at later
    // children.
    for (engine::Node* k : menue()->children())
        riff = riff ? riff : dynamic_cast<MenuBackdrop*>(k);
    ASSERT_NE(riff, nullptr);
    auto* logo = dynamic_cast<engine::Control*>(menue()->find_child("logo", false));
    ASSERT_NE(logo, nullptr);
    for (const Vec2 fenster : {Vec2{2400, 1080}, Vec2{1440, 1080}, Vec2{1080, 1920}}) {
        boot->gui().set_window_size(fenster);
        frame(2);
        // Expected values come from the menu's own size after the layout, not from the window's
        // pixels, as the two need not be equal.
        const Vec2 ansicht = menue()->size();
        EXPECT_EQ(riff->area(), ansicht);
        const engine::Rect2 r = logo->global_rect();
        // In a view of 2400 x 1080 the logo is 696 wide and 174 high, with its centre at x 1200
        // and y 399.6.
        EXPECT_NEAR(r.size.x, 0.29 * ansicht.x, 1e-6);
        EXPECT_NEAR(r.size.y, r.size.x / 4, 1e-6);
        EXPECT_NEAR(r.center().x, ansicht.x / 2, 1e-6);
        EXPECT_NEAR(r.center().y, ansicht.y * (0.5 - 0.13), 1e-6);
    }
}

TEST_F(HauptmenueTest, TheSandBankStaysAtTheBottomOfAWindowOfAnotherShape) {
    oeffnen();
    auto* bank = dynamic_cast<Sandbank*>(menue()->find_child("sandbank", false));
    ASSERT_NE(bank, nullptr);
    for (const Vec2 fenster : {Vec2{1080, 1920}, Vec2{2400, 1080}, Vec2{1920, 1080}}) {
        boot->gui().set_window_size(fenster);
        frame(2);
        const Vec2 ansicht = menue()->size();
        const auto rand = Registry::get<SafeArea>()->rand();
        // The expected sizes are worked out anew for each window from its current margins, so the
        // test proves that the places follow Sandbank::masse after a resize and holds no fixed
        // numbers of its own.
        const Sandbank::Masse m = Sandbank::masse(ansicht, rand[0], rand[2], rand[3]);
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(bank->platz(i), nullptr) << i;
            const Rect2 r = bank->platz(i)->global_rect();
            EXPECT_NEAR(r.size.x, m.groesse, 1e-6) << fenster.x << " " << i;
            // The lower edge of a place lies inside the pedestal, SOCKEL_STANDHOEHE of its height
            // below its upper corner, so that a figure stands on it and does not hover over it.
            EXPECT_NEAR(r.end().y, m.sockel_ecke.y + Sandbank::SOCKEL_STANDHOEHE * m.sockel.y, 1e-6)
                << fenster.x << " " << i;
        }
        EXPECT_NEAR(bank->platz(1)->global_rect().center().x, ansicht.x / 2, 1e-6);
        EXPECT_GT(bank->platz(0)->global_rect().position.y, ansicht.y / 2);
    }
}

TEST_F(HauptmenueTest, TheBeachStyleLeavesTheHouseButtonAndWithABoatTheShipyardToo) {
    welt->season("2026-12", saison(5));
    // saison_reihe is the number of rows between the season button and the collection.
    struct Fall {
        bool boot;
        int saison_reihe;
    };
    // Without a boat the shipyard keeps row 1 and the season stands in row 2. With a boat the
    // shipyard button goes, and the season must move down to row 1 and leave no gap.
    for (const Fall f : {Fall{false, 2}, Fall{true, 1}}) {
        welt->daten()["strandhaus"] = Value{{"haus", 3}};
        welt->daten()["hauptmenue"] = "strand";
        // Level 0 of one stage is an unfinished boat, level 1 a finished one.
        welt->daten()["equipment"] = Value{{"ruderboot_level", f.boot ? 1 : 0}};
        if (f.boot)
            bild("boot_fertig", 40, 20, [](int, int) { return engine::Pixel{90, 60, 30, 255}; });
        oeffnen();
        ASSERT_TRUE(menue()->strand());
        EXPECT_EQ(menue()->ziel("haus"), nullptr);
        EXPECT_EQ(menue()->boot() != nullptr, f.boot);
        EXPECT_EQ(menue()->ziel("werft") == nullptr, f.boot);
        EXPECT_NEAR(spalte("saison").end().y,
                    spalte("sammlung").end().y - f.saison_reihe * Hauptmenue::SAMMLUNG_HOEHE, 1);
        EXPECT_EQ(menue()->parade_unten()->child_count(), 0);
        EXPECT_EQ(menue()->find_child("sandbank"), nullptr);
    }
}

TEST_F(HauptmenueTest, TheOpeningPopUpsComeOneAfterAnother) {
    welt->remote(
        Value{{"quingames_karte_an", 1},
              {"quingames_karte_ab_tag", 0},
              {"quingames_link_android", "https://play.google.com/store/apps/details?id=x"}});
    // Two crowns are waiting; they have to appear in the order of this list, rank 1 before rank 3.
    welt->daten()["bestenliste"] =
        Value{{"zu_zeigen", Value::array({Value{{"saison", "2026-10"}, {"rang", 1}},
                                          Value{{"saison", "2026-11"}, {"rang", 3}}})}};
    // Without this field the question about statistics is due. It and the tour are made due
    // together with the crowns and the card, so all of them compete for the same opening.
    welt->daten().erase(Auswertung::FELD);
    tour_zeigen(MenueEroeffnung::TOUR);
    oeffnen();
    const std::vector<std::string> erwartet = {
        engine::tr("UI_KRONE_GEWONNEN_TITEL", {{"rang", 1}}),
        engine::tr("UI_KRONE_GEWONNEN_TITEL", {{"rang", 3}})};
    for (const std::string& titel : erwartet) {
        auto* krone = fenster<InfoFenster>();
        ASSERT_NE(krone, nullptr);
        EXPECT_EQ(krone->titel, titel);
        // Exactly one waiting window at each step shows that the next one was held back, not
        // merely covered.
        EXPECT_EQ(wartende(), 1);
        // Closing is what moves the queue on: one frame later the next window must be there.
        krone->schliessen();
        frame();
    }
    auto* karte = fenster<QuinGames>();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(wartende(), 1);
    karte->schliessen();
    frame();
    auto* frage = fenster<StatistikFrage>();
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(wartende(), 1);
    // Half a second with the question unanswered: the tour may not start behind it.
    frame(30);
    EXPECT_EQ(menue()->eroeffnung()->tour(), nullptr);
    frage->antworten(true);
    frame(2);
    EinsteigerTour* tour = menue()->eroeffnung()->tour();
    ASSERT_NE(tour, nullptr);
    // Welcome, the name, the seven targets (no season runs) and the start button.
    EXPECT_EQ(tour->anzahl(), 1 + 1 + 7 + 1);
    EXPECT_EQ(wartende(), 1);
}

// The debug start on a page over the menu shows that page, not the menu's
// questions over it.
TEST_F(HauptmenueTest, APageOpenedAtStartIsNotCoveredByTheOpeningPopUps) {
    welt->daten().erase(Auswertung::FELD);
    dienste_starten();
    // The page is opened together with the menu, before the menu has had a frame in which to raise
    // its question.
    ASSERT_TRUE(SzenenStart::oeffnen(*router, "werft"));
    frame(3);
    ASSERT_NE(menue(), nullptr);
    EXPECT_NE(menue()->find_child("WerftBildschirm", false), nullptr);
    EXPECT_EQ(fenster<StatistikFrage>(), nullptr);
    EXPECT_EQ(wartende(), 0);
    EXPECT_EQ(menue()->eroeffnung()->tour(), nullptr);
}

TEST_F(HauptmenueTest, TheStartButtonEndsTheTourAtItsLastStepAndDives) {
    // With a name in the profile the tour leaves out its step for the name, which makes 9 steps
    // here and not 10.
    welt->daten()["profil"] = Value{{"name", "Nemo"}};
    tour_zeigen(MenueEroeffnung::TOUR);
    oeffnen();
    frame(2);
    EinsteigerTour* tour = menue()->eroeffnung()->tour();
    ASSERT_NE(tour, nullptr);
    // Without a season: welcome, seven targets, start.
    ASSERT_EQ(tour->anzahl(), 1 + 7 + 1);
    // Steps 0 to 7 are passed with their own button; the loop stops at index 8, which the start
    // button itself has to end.
    while (tour->index() < tour->anzahl() - 1) {
        auto* weiter = dynamic_cast<engine::Button*>(tour->find_child("weiter"));
        ASSERT_NE(weiter, nullptr);
        tap(weiter);
        frame(2);
    }
    tap(menue()->knopf("start"));
    frame();
    EXPECT_TRUE(EinsteigerTour::schon_gesehen(MenueEroeffnung::TOUR));
    // The exact list also proves that the tap dived once and not a second time through the tour.
    EXPECT_EQ(ziele, std::vector<std::string>{"world_map"});
}

TEST_F(HauptmenueTest, TheValuePanelIsRebuiltInItsPlaceWhenTheBalancesChange) {
    oeffnen();
    WerteLeiste* alt = menue()->leiste();
    // The place is read before the balance changes. After the rebuild alt serves for comparison
    // only, because the panel it points to may be gone.
    const int platz = alt->index_in_parent();
    welt->state->add_shells(250);
    frame();
    WerteLeiste* neu = menue()->leiste();
    ASSERT_NE(neu, alt);
    EXPECT_EQ(neu->index_in_parent(), platz);
    // The lookup by name must hand out the new panel as well, or whoever asks for the target would
    // be left with the old one.
    EXPECT_EQ(menue()->ziel("leiste"), neu);
    auto* wert = dynamic_cast<engine::Label*>(neu->find_child("muscheln")->find_child("wert"));
    EXPECT_EQ(wert->text(), "250");
}

TEST_F(HauptmenueTest, TheSeasonButtonCountsWaitingRewardsAndHidesAnEmptyBar) {
    welt->season("2026-12", saison(5));
    oeffnen();
    EXPECT_EQ(menue()->find_child("wartet"), nullptr);
    EXPECT_EQ(menue()->find_child("balken"), nullptr);
    // With 1000 points a stage, 2500 points are two stages and half of the third: 2 x 2 rewards
    // wait and the bar stands at 0.5.
    welt->daten()["saison"] =
        Value{{"id", "2026-12"}, {"punkte", 2500}, {"abgeholt", Value::array()}};
    // The points were written straight into the save data, so the menu is opened again to read
    // them.
    router->go_to_main_menu();
    frame(3);
    auto* marke = menue()->find_child("wartet");
    ASSERT_NE(marke, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(marke->child(0))->text(), "4");
    auto* balken = dynamic_cast<engine::ProgressBar*>(menue()->find_child("balken"));
    ASSERT_NE(balken, nullptr);
    EXPECT_NEAR(balken->value(), 0.5, 1e-9);
}

TEST_F(HauptmenueTest, TheShopPulsesUntilItsTourIsSeenButNotUnderAWindow) {
    tour_zeigen("futtershop");
    oeffnen();
    // Beats at 1.5 s and then every 6 s; each check a few frames after one.
    frame(80);
    // With the three frames of oeffnen 83 have run, about 1.38 s at 60 a second, short of the
    // first beat.
    EXPECT_EQ(menue()->leuchten(), 0);
    // Now 98 frames, about 1.63 s, just past the beat at 1.5 s. The later checks keep this lead of
    // eight frames over the beats.
    frame(15);
    EXPECT_EQ(menue()->leuchten(), 1);
    // A window over the menu skips the next beat.
    auto* info = menue()->add_child<InfoFenster>();
    frame(6 * 60);
    EXPECT_EQ(menue()->leuchten(), 1);
    info->schliessen();
    frame(6 * 60);
    // A single beat more: the one missed under the window is dropped and not made up for after
    // closing.
    EXPECT_EQ(menue()->leuchten(), 2);
    // Marking the tour as seen in the data is enough; the running menu has to notice it at its
    // next beat.
    welt->daten()[EinsteigerTour::FELD]["futtershop"] = true;
    frame(6 * 60);
    EXPECT_EQ(menue()->leuchten(), 2);
}

TEST_F(HauptmenueTest, TheVideoHintComesAfterItsTimeOnceNothingElseIsUp) {
    welt->daten()["statistik"] = Value{{"tauchgaenge", 1}};
    welt->daten()["bestenliste"] =
        Value{{"zu_zeigen", Value::array({Value{{"saison", "2026-10"}, {"rang", 2}}})}};
    oeffnen();
    frame(80);
    EXPECT_EQ(fenster<VideoHinweis>(), nullptr);
    fenster<InfoFenster>()->schliessen();
    // Two frames are enough after the crown is closed, so the hint does not begin a new wait of
    // its own.
    frame(2);
    auto* hinweis = fenster<VideoHinweis>();
    ASSERT_NE(hinweis, nullptr);
    const int vorher = menue()->leuchten();
    hinweis->schliessen();
    frame();
    // Only 86 frames have run, fewer than the 90 before the first regular beat, so this one comes
    // from closing the hint.
    EXPECT_EQ(menue()->leuchten(), vorher + 1);
}

TEST_F(HauptmenueTest, ACrownAwardedWhileTheMenuIsOpenShowsAtOnce) {
    oeffnen();
    frame(2);
    // Nothing may be open yet, otherwise the window found below might not be the new crown.
    ASSERT_EQ(fenster<InfoFenster>(), nullptr);
    bestenliste->krone_eintragen("2026-11", 2);
    frame();
    auto* krone = fenster<InfoFenster>();
    ASSERT_NE(krone, nullptr);
    EXPECT_EQ(krone->titel, engine::tr("UI_KRONE_GEWONNEN_TITEL", {{"rang", 2}}));
}

TEST_F(HauptmenueTest, TheButtonsOpenTheirPagesAndTheirReturnReloadsTheMenu) {
    welt->season("2026-12", saison(5));
    oeffnen();
    // Counted once the menu stands, so that its own opening is not in the difference.
    const int vorher = router->changes();
    tap(menue()->knopf("einstellungen"));
    frame();
    EXPECT_NE(menue()->find_child("SettingsDialog"), nullptr);
    dynamic_cast<SettingsDialog*>(menue()->find_child("SettingsDialog"))->schliessen();
    frame();
    for (const char* name : {"haus", "werft", "saison"}) {
        // The menu is fetched again in each round, since closing the page before has replaced it;
        // a pointer kept over the loop would dangle.
        tap(menue()->knopf(name));
        frame(2);
        // A page just opened is the last child of the menu, which finds it without knowing its
        // type.
        auto* seite = dynamic_cast<engine::Control*>(menue()->child(menue()->child_count() - 1));
        ASSERT_NE(seite, nullptr) << name;
        auto* zu = dynamic_cast<engine::Button*>(seite->find_child("schliessen"));
        ASSERT_NE(zu, nullptr) << name;
        tap(zu);
        frame(2);
    }
    // Three pages make three reloads. The settings were opened and closed after the count too, and
    // must not add a fourth.
    EXPECT_EQ(router->changes(), vorher + 3);
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
}

}  // namespace
}  // namespace glimmaro::test
