/*
 * Opens the information window for one kind of food or value and checks its texts, its exchange
 * button and the way it closes, then photographs it in German and Arabic. The kind goes into art
 * before the window enters the tree. The tests find labels and buttons by node name, and the game
 * must be set up with spiel before a window is opened. The pictures use a packaged game of their
 * own instead.
 */
#include "ui/menu/FutterInfo.h"

#include <gtest/gtest.h>

#include "../KitSpiel.h"
#include "../maps/PaketSpiel.h"
#include "../services/DienstBild.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/io/Log.h"
#include "ui/maps/BoosterTausch.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct FutterInfoTest : KitSpiel {
    int zu = 0;

    // Sets the kind and connects the counter before handing the window to the tree, which owns it
    // from then on. The returned pointer is good only until the window has closed and a frame has
    // passed.
    FutterInfo* oeffnen(const std::string& art) {
        auto fenster = std::make_unique<FutterInfo>();
        fenster->art = art;
        fenster->geschlossen.connect([this] { ++zu; });
        auto* w = add(std::move(fenster));
        settle();
        return w;
    }
    // The placeholder shows up in a failed comparison and tells a missing label from an empty one.
    static std::string text(engine::Node* w, const char* name) {
        auto* l = dynamic_cast<engine::Label*>(w->find_child(name));
        return l ? l->text() : "<keiner>";
    }
    static engine::Button* tauschen(engine::Node* w) {
        return dynamic_cast<engine::Button*>(w->find_child("tauschen"));
    }
};

TEST_F(FutterInfoTest, TheOriginLineTakesItsSuffixOnlyForOneVideoPerSmallFood) {
    spiel();
    auto* w = oeffnen("klein");
    EXPECT_EQ(text(w, "titel"), "Maiskorn");
    EXPECT_EQ(text(w, "woher"),
              "Gibt es für jedes Werbevideo und in der Saison. 9 Maiskörner tauschst du gegen ein "
              "Frischfutter.");
    EXPECT_EQ(text(w, "wirkung"), "Lockt etwas mehr seltene Gäste an.");
    w->schliessen();

    // With two videos to one small food, the sentence that every video pays one would be wrong, so
    // woher_key returns the bare key. The load afterwards lets the game read the new values.
    welt.remote(Value{{"videos_je_maiskorn", 2}, {"maiskoerner_je_frischfutter", 7}});
    welt.load();
    EXPECT_EQ(FutterInfo::woher_key("klein"), "UI_FUTTER_WOHER_KLEIN");
    EXPECT_EQ(FutterInfo::woher_key("pro"), "UI_FUTTER_WOHER_PRO");
    EXPECT_EQ(FutterInfo::woher_key("super"), "UI_FUTTER_WOHER_SUPER");
    w = oeffnen("super");
    // Every origin line names the small food a pro food costs.
    EXPECT_EQ(text(w, "woher"), engine::tr("UI_FUTTER_WOHER_SUPER", {{"anzahl", 7}}));
    EXPECT_EQ(text(w, "vorrat"), "Im Vorrat: 0");
}

TEST_F(FutterInfoTest, AValueShowsItsAmountAndNoExchange) {
    spiel();
    // The stock of stars is the sum over the worlds in the save: 2 + 3 = 5.
    welt.daten()["worlds"]["riff_1"] = Value{{"stars", 2}};
    welt.daten()["worlds"]["riff_2"] = Value{{"stars", 3}};
    auto* w = oeffnen("sterne");
    EXPECT_EQ(text(w, "bild"), "★");
    EXPECT_EQ(text(w, "vorrat"), "Im Vorrat: 5");
    EXPECT_EQ(tauschen(w), nullptr);

    // An unknown kind is logged and art itself is overwritten with klein, so whatever reads art
    // later finds a known kind.
    engine::LogCapture log;
    auto* fremd = oeffnen("../geheim");
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(fremd->art, "klein");
}

TEST_F(FutterInfoTest, TheExchangeButtonShinesWhenATradeIsPossibleAndAlwaysOpens) {
    // The gold button is recognised by its picture, which therefore has to exist before the window
    // is built.
    picture("button_gold", 60, 40);
    auto& state = spiel();
    // Nine small foods are exactly the price of one pro food.
    state.add_booster(9);
    auto* w = oeffnen("pro");
    auto gold = [](engine::Button* b) {
        return dynamic_cast<engine::StyleBoxTexture*>(b->theme_stylebox("normal").get()) != nullptr;
    };
    EXPECT_TRUE(gold(tauschen(w)));
    w->schliessen();
    frame();

    // Eight small foods are one short. The pro food beside them brings the total to nine but must
    // not count towards the trade.
    welt.daten()["booster"] = Value::array();
    state.add_booster(8);
    state.add_booster(1, -1.0, "pro");
    w = oeffnen("pro");
    EXPECT_FALSE(gold(tauschen(w)));
    // The first window has already reported its closing, so the counter starts again.
    zu = 0;
    tap(tauschen(w)->global_rect().center());
    settle();
    auto* tausch = dynamic_cast<BoosterTausch*>(tree.root()->find_child("BoosterTausch", false));
    ASSERT_NE(tausch, nullptr);
    EXPECT_EQ(tausch->layer(), 60);
    // The info is only hidden while the exchange is open. It has to stay alive to hear the
    // exchange close.
    EXPECT_FALSE(w->is_visible());

    // Closing the exchange closes the info too, and it tells once.
    engine::ObjectRef<FutterInfo> ref(w);
    tausch->schliessen();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(zu, 1);
}

}  // namespace
}  // namespace glimmaro::test

namespace glimmaro::test {
namespace {

using FutterInfoBilder = DienstBildTest;

TEST_F(FutterInfoBilder, FoodInformationInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        // A new game for each language, so that food and shells from the first pass do not add up
        // in the second.
        PaketSpiel spiel;
        spiel.state->add_booster(9);
        spiel.state->add_booster(2, -1.0, "pro");
        aufnehmen("futterinfo", sprache, [](engine::Node& wurzel) {
            auto fenster = std::make_unique<FutterInfo>();
            fenster->art = "pro";
            wurzel.add_child(std::move(fenster));
        });
        aufnehmen("futterinfo_muscheln", sprache, [&](engine::Node& wurzel) {
            spiel.state->add_shells(2350);
            auto fenster = std::make_unique<FutterInfo>();
            fenster->art = "muschel";
            wurzel.add_child(std::move(fenster));
        });
    }
}

}  // namespace
}  // namespace glimmaro::test
