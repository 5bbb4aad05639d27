/*
 * Runs the food shop through its three changing parts: the stock, the free row with video and
 * exchange, and the notice about the backup. Food gained from a video or a trade shows only after
 * the stock has been rebuilt, so the tests let a frame pass before reading a count again. The
 * notice depends on the Bestenliste in the Registry, which the tests that set one take out again
 * at their end.
 */
#include "ui/menu/FutterShop.h"

#include <gtest/gtest.h>

#include "../KitSpiel.h"
#include "../maps/PaketSpiel.h"
#include "../services/DienstBild.h"
#include "core/Bestenliste.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "support/FakeGameServices.h"
#include "ui/EinsteigerTour.h"
#include "ui/maps/BoosterTausch.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct FutterShopTest : KitSpiel {
    int zu = 0;

    // Its first-visit tour would lie over it; most tests have seen it.
    FutterShop* oeffnen(bool tour = false) {
        if (!tour)
            welt.daten()["tour"][FutterShop::TOUR] = true;
        auto fenster = std::make_unique<FutterShop>();
        fenster->geschlossen.connect([this] { ++zu; });
        auto* w = add(std::move(fenster));
        settle();
        return w;
    }
    // Looks the label up afresh on each call, because a rebuild of the stock replaces the old
    // ones. The kind must be present in the stock, as nothing here catches a missing entry.
    static std::string zahl(FutterShop* w, const char* art) {
        auto* sorte = w->lager()->find_child(art, false);
        return dynamic_cast<engine::Label*>(sorte->find_child("zahl"))->text();
    }
    // A game service that signed in, or failed to.
    Bestenliste& dienst(platform::GameService art, bool angemeldet) {
        auto fake = std::make_shared<FakeGameServices>(art);
        // The player is filled in for both outcomes, so the flag in the report alone tells success
        // from failure.
        fake->player = platform::ServicePlayer{"Ida", "g1"};
        fake->sign_in_result = platform::SignInReport{angemeldet, fake->player};
        Bestenliste::Options o;
        // No environment value and no test mode, so that the outcome rests on the fake service.
        o.env = [](const std::string&) { return std::nullopt; };
        o.testmodus = [] { return false; };
        o.dienst = fake;
        auto* b = Registry::set(std::make_unique<Bestenliste>(std::move(o)));
        // The service has to be started on the tree before it can sign in.
        b->start(tree);
        b->anmelden();
        return *b;
    }
};

TEST_F(FutterShopTest, AVideoThatPaysFoodRebuildsTheStockAndOffersTheNext) {
    spiel().add_booster(2);
    auto* w = oeffnen();
    EXPECT_EQ(w->layer(), 60);
    EXPECT_EQ(zahl(w, "klein"), "2×");
    ASSERT_TRUE(w->zeigt_video());
    tap(w->angebot()->knopf()->global_rect().center());
    EXPECT_EQ(zahl(w, "klein"), "2×");  // the build of before until the frame ends
    frame();
    EXPECT_EQ(zahl(w, "klein"), "3×");
    EXPECT_EQ(futter("klein"), 3);
    // Asked of the window again instead of kept from before the frame, since the rebuild may have
    // replaced the offer.
    ASSERT_NE(w->angebot(), nullptr);
    EXPECT_TRUE(w->angebot()->knopf()->is_visible_in_tree());
}

TEST_F(FutterShopTest, WithoutVideosTheRowKeepsTheExchangeAndTheTourSpeaksOfIt) {
    // Switching the advertising off takes the offer away. The nine small foods are for the trade
    // further down.
    spiel(Value{{"werbung_an", 0}}).add_booster(9);
    auto* w = oeffnen(true);
    EXPECT_FALSE(w->zeigt_video());
    EXPECT_EQ(w->angebot(), nullptr);
    // The tour three frames after opening, its last step on the free row.
    ASSERT_NE(w->tour(), nullptr);
    EinsteigerTour* tour = w->tour();
    EXPECT_EQ(tour->anzahl(), 3);
    // Searches for the button at each press, as the bubble changes with the step. If it is
    // missing, the tap goes to the origin and an expectation fails, where a null pointer would end
    // the whole run.
    auto weiter = [&] {
        tap(tour->blase()->find_child("weiter")
                ? dynamic_cast<engine::Control*>(tour->blase()->find_child("weiter"))
                      ->global_rect()
                      .center()
                : engine::Vec2{});
        settle();
    };
    // Two presses lead from the first step to the third and last. The press after the text check
    // ends the tour and frees it, hence the ObjectRef.
    weiter();
    weiter();
    EXPECT_EQ(dynamic_cast<engine::Label*>(tour->blase()->find_child("text"))->text(),
              "Viele kleine Futter werden hier zu großen.");
    engine::ObjectRef<EinsteigerTour> ref(tour);
    weiter();
    EXPECT_FALSE(ref);

    // The exchange lies above the shop and its end rebuilds the stock.
    tap(dynamic_cast<engine::Button*>(w->gratis()->find_child("tauschen"))->global_rect().center());
    settle();
    auto* tausch = dynamic_cast<BoosterTausch*>(w->find_child("BoosterTausch", false));
    ASSERT_NE(tausch, nullptr);
    // One above the shop's own layer of 60, or the shop would compete with the exchange for the
    // same place.
    EXPECT_EQ(tausch->layer(), 61);
    // Trades through the state and not through the exchange's buttons, so the new count can reach
    // the shop only when the exchange closes.
    ASSERT_TRUE(state().booster_tauschen("pro"));
    tausch->schliessen();
    frame();
    EXPECT_EQ(zahl(w, "pro"), "1×");
    // Unlike the info window, the shop stays open when its exchange closes.
    EXPECT_EQ(zu, 0);
}

TEST_F(FutterShopTest, TheBackupNoticeNamesTheServiceAndWhetherThePlayerIsIn) {
    spiel();
    // With no Bestenliste registered there is no service to name, and the text is empty.
    EXPECT_EQ(FutterShop::sicherung_text(), "");
    dienst(platform::GameService::PlayGames, false);
    EXPECT_EQ(FutterShop::sicherung_text(),
              "Melde dich bei Google Play Spiele an, damit dein Vorrat gesichert wird.");
    // Replaces the service set above. Both the name and the wording follow the new one, without
    // the shop being open.
    dienst(platform::GameService::GameCenter, true);
    EXPECT_EQ(FutterShop::sicherung_text(), "Dein Vorrat ist bei Game Center gesichert.");
    auto* w = oeffnen();
    EXPECT_NE(w->find_child("sicherung"), nullptr);

    engine::ObjectRef<FutterShop> ref(w);
    // A tap near the corner of the screen closes the shop, which is freed by the end of the frame
    // and reports it once.
    tap({20, 20});
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(zu, 1);
    // The Registry outlives the test, while this service was started on the fixture's tree, so it
    // must not stay behind.
    Registry::reset(Bestenliste::kName);
}

}  // namespace
}  // namespace glimmaro::test

namespace glimmaro::test {
namespace {

using FutterShopBilder = DienstBildTest;

// Signed out of Play Games, with a video to offer and food to trade.
TEST_F(FutterShopBilder, FoodShopInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        PaketSpiel spiel;
        spiel.state->add_booster(10);
        spiel.state->add_booster(1, -1.0, "super");
        // Marks the tour as seen before the shop is built, or it would lie over the picture.
        spiel.daten()["tour"] = engine::Value{{FutterShop::TOUR, true}};
        auto fake = std::make_shared<FakeGameServices>(platform::GameService::PlayGames);
        Bestenliste::Options o;
        o.env = [](const std::string&) { return std::nullopt; };
        o.testmodus = [] { return false; };
        o.dienst = fake;
        // Neither start nor anmelden is called, so the player stays signed out and the notice asks
        // for a sign-in.
        Registry::set(std::make_unique<Bestenliste>(std::move(o)));
        aufnehmen("futtershop", sprache,
                  [](engine::Node& wurzel) { wurzel.add_child(std::make_unique<FutterShop>()); });
        // Removed within the pass, before its game goes and the next language sets up a service of
        // its own.
        Registry::reset(Bestenliste::kName);
    }
}

}  // namespace
}  // namespace glimmaro::test
