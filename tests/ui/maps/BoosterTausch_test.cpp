/*
 * Drives the booster exchange window with taps and compares its labels and buttons with the stock
 * held in the game state. Nine small boosters buy one pro and two pro buy one super, unless remote
 * values or a cap say otherwise. TauschTest opens the window, lets the tree settle and then
 * presses; a changed stock shows up only after the window is opened again or a trade has gone
 * through. The last test takes pictures of the window in two languages.
 */
#include "ui/maps/BoosterTausch.h"

#include <gtest/gtest.h>

#include "../KitSpiel.h"
#include "PaketSpiel.h"
#include "../services/DienstBild.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct TauschTest : KitSpiel {
    // Counts the closed signals of all windows opened in one test, so it goes on rising from
    // window to window.
    int zu = 0;

    // Hangs the window under the given parent, or under the root without one. The parent matters
    // because the window takes its layer from it. The returned pointer belongs to the tree and is
    // valid only until the window is closed and a frame has run.
    BoosterTausch* oeffnen(engine::Node* eltern = nullptr) {
        auto fenster = std::make_unique<BoosterTausch>();
        fenster->geschlossen.connect([this] { ++zu; });
        auto* w = (eltern ? eltern : tree.root())->add_child(std::move(fenster));
        settle();
        return w;
    }
    void druecken(engine::Button* knopf) {
        ASSERT_NE(knopf, nullptr);
        tap(knopf->global_rect().center());
        frame();
    }
    std::string vorrat(BoosterTausch* w, const char* art) { return w->vorrat(art)->text(); }
};

TEST_F(TauschTest, NineSmallBuyOneProAndTheButtonsFollowTheStock) {
    spiel().add_booster(9);
    auto* w = oeffnen();
    EXPECT_TRUE(w->knopf("pro")->is_visible_in_tree());
    EXPECT_FALSE(w->knopf("pro")->is_disabled());
    EXPECT_TRUE(w->knopf("super")->is_disabled());

    druecken(w->knopf("pro"));
    EXPECT_EQ(vorrat(w, "klein"), "0× · +");
    EXPECT_EQ(vorrat(w, "pro"), "1× · ++");
    EXPECT_EQ(vorrat(w, "super"), "0× · +++");
    EXPECT_TRUE(w->knopf("pro")->is_disabled());
    EXPECT_EQ(futter("pro"), 1);
}

TEST_F(TauschTest, TradesTheRemoteValuesAllowOrForbid) {
    struct Fall {
        const char* name;
        Value werte;
        std::int64_t klein, pro;
        bool pro_frei, super_frei;
    };
    // With 20 small the first case could afford a pro, so only the cap of 6 keeps that button
    // disabled. In the second case a rate of 0 acts as 1, and one small is enough.
    const Fall faelle[] = {
        {"pro at its cap", Value::object(), 20, 6, false, true},
        {"one small per pro", Value{{"maiskoerner_je_frischfutter", 0}}, 1, 0, true, false},
        {"two pro make a feast", Value::object(), 0, 2, false, true},
    };
    for (const Fall& f : faelle) {
        welt.remote(f.werte);
        auto& state = welt.load();
        // Empties the stock after loading, so that each case has only what it adds itself.
        welt.daten()["booster"] = Value::array();
        state.add_booster(f.klein);
        state.add_booster(f.pro, -1.0, "pro");
        auto* w = oeffnen();
        EXPECT_EQ(!w->knopf("pro")->is_disabled(), f.pro_frei) << f.name;
        EXPECT_EQ(!w->knopf("super")->is_disabled(), f.super_frei) << f.name;
        w->schliessen();
        frame();
    }
}

TEST_F(TauschTest, TheNoteTellsWhetherFoodGoesOff) {
    spiel(Value{{"booster_stunden", 36}});
    auto* w = oeffnen();
    EXPECT_EQ(w->hinweis()->text(),
              "Futter bleibt 36 Stunden frisch – das älteste wird zuerst getauscht.");
    w->schliessen();
    frame();

    welt.remote(Value{{"booster_stunden", 0}});
    welt.load().add_booster(9);
    w = oeffnen();
    EXPECT_EQ(w->hinweis()->text(), "Futter wird nie schlecht – tausch, wann immer du magst.");
    druecken(w->knopf("pro"));
    // With a shelf life of 0 hours the traded pro does not go off either, which is reported as -1.
    EXPECT_EQ(state().booster_restzeit("pro"), -1);
}

TEST_F(TauschTest, APressChecksTheStockAgainAndNeverGoesBelowNothing) {
    spiel().add_booster(9);
    auto* w = oeffnen();
    // The stock shrinks after the build: the enabled button trades nothing.
    state().booster_vorgemerkt = "klein";
    // Redeeming one small leaves 8, one short of the price, while the window still shows 9 and an
    // enabled button.
    EXPECT_DOUBLE_EQ(state().booster_einloesen(), 1.1);
    druecken(w->knopf("pro"));
    EXPECT_EQ(futter("klein"), 8);
    EXPECT_EQ(futter("pro"), 0);
    EXPECT_EQ(vorrat(w, "klein"), "9× · +");  // the build of before stands

    // Two presses on one button in the same frame trade once.
    state().add_booster(1);
    w->schliessen();
    frame();
    w = oeffnen();
    // The position is read once, and no frame runs between the two taps, so both hit the same
    // button. The 9 small pay for the first trade; the second finds nothing left.
    const auto mitte = w->knopf("pro")->global_rect().center();
    press(mitte);
    release(mitte);
    press(mitte);
    release(mitte);
    frame();
    EXPECT_EQ(futter("klein"), 0);
    EXPECT_EQ(futter("pro"), 1);
}

TEST_F(TauschTest, TheLayerFollowsAWindowLayerParentAndClosingTellsOnce) {
    spiel();
    auto* laden = tree.root()->add_child<engine::CanvasLayer>("laden", 60);
    auto* darueber = oeffnen(laden);
    // Under a layer of 60 the window goes one above it; under a plain control it uses 60.
    EXPECT_EQ(darueber->layer(), 61);
    darueber->schliessen();
    frame();
    EXPECT_EQ(zu, 1);

    auto* halter = add<engine::Control>("vorbereitung");
    auto* w = oeffnen(halter);
    EXPECT_EQ(w->layer(), 60);
    engine::ObjectRef<BoosterTausch> ref(w);
    tap({20, 540});  // the dimmed backdrop
    // No frame runs between the tap and this call. Together they may raise zu by one only, from 1
    // to 2.
    w->schliessen();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(zu, 2);
}

}  // namespace
}  // namespace glimmaro::test

namespace glimmaro::test {
namespace {

using TauschBilder = DienstBildTest;

TEST_F(TauschBilder, BoosterExchangeInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        PaketSpiel spiel;
        // At the rates above, 11 small cover a pro but a single pro does not cover a super, so the
        // picture shows one trade open and one closed.
        spiel.state->add_booster(11);
        spiel.state->add_booster(1, -1.0, "pro");
        aufnehmen("boostertausch", sprache, [](engine::Node& wurzel) {
            wurzel.add_child(std::make_unique<BoosterTausch>());
        });
    }
}

}  // namespace
}  // namespace glimmaro::test
