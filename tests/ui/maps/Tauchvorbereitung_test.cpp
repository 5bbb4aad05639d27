/*
 * Opens the window that precedes a dive over a small biome written to disk, and checks what it
 * lists, sells, reserves and hands on. A test writes the content, changes the saved data, and only
 * then opens the window, which reads both while it is built. Presses go through real taps, and as
 * the window rebuilds its parts after many of them, parts are looked up by name again instead of
 * being kept. Food, lenses, shells and the tour share the one saved game. The end of the file
 * renders the window in two languages with the game's own content.
 */
#include "ui/maps/Tauchvorbereitung.h"

#include <gtest/gtest.h>

#include "../KitSpiel.h"
#include "PaketSpiel.h"
#include "../services/DienstBild.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "ui/EinsteigerTour.h"
#include "ui/TouchRolle.h"
#include "ui/maps/BoosterTausch.h"
#include "ui/maps/SterneInfo.h"
#include "ui/menu/FutterShop.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// Two levels of one biome: the first with a hiding species, missions and
// conditions, the second plain; three lenses.
struct VorbereitungTest : KitSpiel {
    engine::Control* karte = nullptr;
    // Gathers the level ids the window signals. A list and not a flag, so that a second signal
    // would show up as a second entry.
    std::vector<std::string> abgetaucht;

    // The content files have to be written before the game is started from them, and the saved
    // data can be changed only after that. The values passed in override settings of the game,
    // such as how long food keeps.
    void inhalt(const Value& werte = Value::object()) {
        // Timed missions ask only for species with a picture.
        for (const char* art : {"clown", "versteck"}) {
            std::filesystem::create_directories(welt.dir.path() / "bilder");
            ASSERT_TRUE(engine::ImageCodec::save_png(
                engine::Image(8, 4, engine::Pixel{90, 160, 200, 255}),
                welt.dir.path() / "bilder" / (std::string("fisch_") + art + ".png")));
        }
        welt.fish("clown", "haeufig", 10);
        // Written out by hand because this species needs the hides flag, which brings up the hint
        // below a mission that asks for it.
        write("fish/versteck.json", Value{{"id", "versteck"},
                                          {"name_key", "FISH_versteck"},
                                          {"rarity", "ungewoehnlich"},
                                          {"base_points", 20},
                                          {"hides", true}});
        welt.biome("riff", Value{{"backdrop", "riff_bild"}});
        // The current of -0.5 is strong enough for a condition and the shyness of 1.01 is just too
        // weak, so this level has exactly one condition card. Mission m1 asks for the hiding
        // species, m2 for two species at once.
        welt.world("riff_1", "riff", 1, {"clown", "versteck"}, "",
                   Value{{"modifiers", {{"stroemung", -0.5}, {"scheu", 1.01}}},
                         {"missions",
                          {{{"id", "m1"}, {"type", "species"}, {"fish", "versteck"}, {"count", 1}},
                           {{"id", "m2"}, {"type", "multi"}, {"count", 2}}}}});
        welt.world("riff_2", "riff", 2, {"clown"});
        // Three prices for three cases: free, 500 shells that a test can pay exactly, and 9000
        // that stay out of reach.
        write("equipment/lenses.json",
              Value{{"id", "lenses"},
                    {"entries",
                     {{{"id", "keins"}, {"name_key", "LENS_KEINS"}, {"cost_shells", 0}},
                      {{"id", "weitwinkel"},
                       {"name_key", "LENS_WEITWINKEL"},
                       {"cost_shells", 500},
                       {"frame_bonus", 0.08}},
                      {{"id", "teuer"}, {"name_key", "LENS_TEUER"}, {"cost_shells", 9000}}}}});
        spiel(werte);
        // The tour would lie over the window; its own test asks for it.
        welt.daten()["tour"] = Value{{Tauchvorbereitung::TOUR, true}};
    }
    void write(const std::string& rel, const Value& v) {
        engine::write_text(welt.dir.path() / "content" / rel, engine::to_json_text(v));
    }
    // Needs inhalt first, since the level is looked up in the loaded content. The level and the
    // signal are set before the window enters the tree, as it is built from them there. The parent
    // takes ownership, and the returned pointer is valid until the window is freed.
    Tauchvorbereitung* oeffnen(const std::string& level = "riff_1") {
        karte = add<engine::Control>("karte");
        karte->set_offsets_preset(engine::LayoutPreset::FullRect);
        auto fenster = std::make_unique<Tauchvorbereitung>();
        fenster->world = welt.content->world(level);
        fenster->abgetaucht.connect([this](const std::string& id) { abgetaucht.push_back(id); });
        auto* w = karte->add_child(std::move(fenster));
        settle();
        return w;
    }
    // Null both when no part has this name and when it is of another type.
    template <class T = engine::Control>
    static T* teil(Tauchvorbereitung* w, const std::string& name) {
        return dynamic_cast<T*>(w->teil(name));
    }
    // Taps the middle and runs one frame, so that a rebuild caused by the press is done on return.
    // Pointers to parts fetched earlier may be stale by then.
    void druecken(engine::Control* c) {
        ASSERT_NE(c, nullptr);
        tap(c->global_rect().center());
        frame();
    }
    // Finds the button through its row each time, which keeps it valid across rebuilds. Null means
    // that this kind of food has no row.
    engine::Button* futterknopf(Tauchvorbereitung* w, const char* art) {
        auto* reihe = w->teil(std::string("futter_") + art);
        return reihe ? dynamic_cast<engine::Button*>(reihe->find_child("knopf")) : nullptr;
    }
    // The names in child order, so a comparison checks the order as well as the presence. A
    // missing node yields an empty list.
    static std::vector<std::string> namen(engine::Node* n) {
        std::vector<std::string> aus;
        if (n)
            for (engine::Node* k : n->children())
                aus.push_back(k->name());
        return aus;
    }
};

// Shyness counts from 1.02 on, while 1.01 still gives the calm card, which stands in when no
// condition applies. A current counts in either direction.
TEST_F(VorbereitungTest, ConditionsFollowTheModifiersWithTheirThresholds) {
    using B = std::vector<std::string>;
    auto bilder = [](const Value& m) {
        B aus;
        for (const auto& b : Tauchvorbereitung::bedingungen(m))
            aus.push_back(b.bild);
        return aus;
    };
    EXPECT_EQ(bilder(Value::object()), B{"vorb_ruhig"});
    EXPECT_EQ(bilder(Value{{"scheu", 1.01}}), B{"vorb_ruhig"});
    EXPECT_EQ(bilder(Value{{"scheu", 1.02}}), B{"vorb_scheu"});
    EXPECT_EQ(bilder(Value{{"stroemung", -0.5}}), B{"vorb_stroemung"});
    // The cards come in a fixed order, current, murky water, whirlpool, whatever the order of the
    // modifiers in the data.
    EXPECT_EQ(bilder(Value{{"strudel", 2.7}, {"truebwasser", 0.3}, {"stroemung", 0.2}}),
              (B{"vorb_stroemung", "vorb_truebwasser", "vorb_strudel"}));

    inhalt();
    auto* w = oeffnen();
    EXPECT_EQ(namen(w->ziel("bedingung_karten")), B{"vorb_stroemung"});
    // The text splits at its dash into the heading and a line below.
    EXPECT_EQ(teil<engine::Label>(w, "titel")->text(), "Strömung");
    EXPECT_EQ(teil<engine::Label>(w, "zusatz")->text(), "Sie schiebt dich sanft zur Seite.");
}

// The names are candidates in order of preference. Level 4 tries welt_riff_4 before the plain
// welt_riff, level 1 has just the plain one, and a biome without a backdrop yields none. The level
// number comes from the id, the one field set here.
TEST_F(VorbereitungTest, TheBannerTriesTheNumberedPictureOnlyPastTheFirstLevel) {
    const Value biom{{"backdrop", "welt_riff"}};
    WorldData eins, vier;
    eins.id = "riff_1";
    vier.id = "riff_4";
    EXPECT_EQ(Tauchvorbereitung::banner_namen(eins, biom), std::vector<std::string>{"welt_riff"});
    EXPECT_EQ(Tauchvorbereitung::banner_namen(vier, biom),
              (std::vector<std::string>{"welt_riff_4", "welt_riff"}));
    EXPECT_TRUE(Tauchvorbereitung::banner_namen(vier, Value::object()).empty());
}

TEST_F(VorbereitungTest, MissionsShowDoneMarksHidingHintsAndWhatCanBeDoneHere) {
    inhalt();
    // Set before opening, because the tick in front of m2 is read while the window is built.
    welt.daten()["worlds"]["riff_1"] = Value{{"missions_done", {"m2"}}};
    auto* w = oeffnen();
    engine::Control* block = w->ziel("auftraege");
    ASSERT_NE(block, nullptr);
    // The hint follows directly after m1, the mission with the hiding species. That makes m2 the
    // fourth child, index 3 below.
    EXPECT_EQ(namen(block), (std::vector<std::string>{"kopf", "auftrag", "versteckt", "auftrag"}));
    auto zeilen = block->children();
    EXPECT_EQ(dynamic_cast<engine::Label*>(zeilen[3]->find_child("text"))->text(),
              "✓ Bring zwei verschiedene Arten auf ein Foto");
    // Timed missions carry their progress; the level's missions do not.
    engine::Control* zeit = w->ziel("zeit");
    ASSERT_NE(zeit, nullptr);
    const auto* erste = dynamic_cast<engine::Label*>(zeit->find_child("text"));
    ASSERT_NE(erste, nullptr);
    EXPECT_NE(erste->text().find(" 0/"), std::string::npos) << erste->text();

    // A level without missions in its first cycle has no block and no step for it.
    w->queue_free();
    frame();
    // The fixture marks the tour as seen; emptying the entry lets it start, so that its steps can
    // be counted.
    welt.daten()["tour"] = Value::object();
    w = oeffnen("riff_2");
    EXPECT_EQ(w->ziel("auftraege"), nullptr);
    ASSERT_NE(w->tour(), nullptr);
    EXPECT_EQ(w->tour()->anzahl(), 5);  // time, conditions, lenses, food, dive
}

// A press on a free kind reserves it, a second press releases it, and a press on another kind
// moves the reservation there. The tick in the button text follows the state.
TEST_F(VorbereitungTest, OneFoodKindIsReservedAtATime) {
    inhalt();
    state().add_booster(2);
    state().add_booster(1, -1.0, "pro");
    auto* w = oeffnen();
    EXPECT_EQ(namen(w->ziel("futter")), (std::vector<std::string>{"futter_pro", "futter_klein"}));
    EXPECT_EQ(futterknopf(w, "pro")->text(), "Frischfutter ++ · 1×");

    druecken(futterknopf(w, "pro"));
    EXPECT_EQ(state().booster_vorgemerkt, "pro");
    EXPECT_EQ(futterknopf(w, "pro")->text(), "✓ Frischfutter ++ · 1×");
    druecken(futterknopf(w, "pro"));
    EXPECT_EQ(state().booster_vorgemerkt, "");
    druecken(futterknopf(w, "pro"));
    druecken(futterknopf(w, "klein"));
    EXPECT_EQ(state().booster_vorgemerkt, "klein");
    EXPECT_EQ(futterknopf(w, "pro")->text(), "Frischfutter ++ · 1×");
    // Closing keeps the reservation for the next dive.
    druecken(teil(w, "schliessen"));
    EXPECT_EQ(state().booster_vorgemerkt, "klein");
}

TEST_F(VorbereitungTest, FoodThatGoesOffShowsItsTimeLeftRoundedUpToMinutes) {
    // Food keeps for 2 hours, that is 7200 s. The first was received so that 3540 s remain,
    // exactly 59 minutes. The second has 3601 s left, one second over the hour, which rounds up to
    // 61 minutes and reads 1:01 h.
    inhalt(Value{{"booster_stunden", 2}});
    const double jetzt = welt.clock.unix_time();
    state().add_booster(1, jetzt - 7200 + 3540);
    state().add_booster(1, jetzt - 7200 + 3601, "pro");
    auto* w = oeffnen();
    EXPECT_EQ(futterknopf(w, "klein")->text(), "Maiskorn + · 1× · noch 59 min");
    EXPECT_EQ(futterknopf(w, "pro")->text(), "Frischfutter ++ · 1× · noch 1:01 h");
}

TEST_F(VorbereitungTest, WithNoFoodAndNoVideoTheSentenceStandsAloneAndTheReservationGoes) {
    // With video offers set to 0 and no food owned, no row remains, and the sentence takes their
    // place.
    inhalt(Value{{"video_angebot_vorbereitung", 0}});
    // A reservation for food that is not there. Opening the window must clear it, or the next dive
    // would count on it.
    state().booster_vorgemerkt = "super";
    auto* w = oeffnen();
    EXPECT_EQ(namen(w->ziel("futter")), std::vector<std::string>{"ohne_futter"});
    EXPECT_EQ(teil<engine::Label>(w, "ohne_futter")->text(),
              "Kein Futter da. Maiskörner gibt es für Videos – 9 davon ergeben ein Frischfutter.");
    EXPECT_EQ(state().booster_vorgemerkt, "");
}

// The balance equals the price, so the comparison must allow equality; afterwards exactly 0 shells
// remain.
TEST_F(VorbereitungTest, ALensCostingTheWholeBalanceIsBoughtChosenAndPaidOnce) {
    inhalt();
    state().add_shells(500);
    auto* w = oeffnen();
    EXPECT_TRUE(teil<engine::Button>(w, "objektiv_teuer")->is_disabled());
    EXPECT_TRUE(teil<engine::Button>(w, "objektiv_keins")->get_meta("gewaehlt").get<bool>());

    // Two presses in one frame: the second finds the lens owned and pays nothing.
    const auto mitte = teil(w, "objektiv_weitwinkel")->global_rect().center();
    tap(mitte);
    tap(mitte);
    frame();
    EXPECT_EQ(state().shells(), 0);
    EXPECT_EQ(welt.daten()["equipment"]["lens"], "weitwinkel");
    EXPECT_EQ(welt.daten()["equipment"]["lenses_owned"], Value::array({"weitwinkel"}));
    EXPECT_TRUE(teil<engine::Button>(w, "objektiv_weitwinkel")->get_meta("gewaehlt").get<bool>());
    // The owned lens shows its effect in place of its price: a frame bonus of 0.08 reads +8 %.
    EXPECT_EQ(
        dynamic_cast<engine::Label*>(teil(w, "objektiv_weitwinkel")->find_child("stand"))->text(),
        "+8 %");
    EXPECT_NE(teil<engine::RichTextLabel>(w, "geldbeutel")->text().find("Du hast 0"),
              std::string::npos);
    // Read back from the disk, so the purchase is known to be saved at once and not just held in
    // memory.
    const Value gespeichert = Value::parse(*engine::read_text(welt.dir.path() / "save.json"));
    EXPECT_EQ(gespeichert["equipment"]["lens"], "weitwinkel");

    // Choosing an owned lens is free; one that became too dear is refused at the press.
    druecken(teil(w, "objektiv_keins"));
    EXPECT_EQ(Objektive::gewaehlt(), "keins");
    // With 0 shells left the lens for 9000 is refused, and an unknown id is refused with a result
    // of its own. Neither refusal changes the chosen lens or the balance.
    EXPECT_EQ(Objektive::waehlen("teuer"), Objektive::Wahl::ZuTeuer);
    EXPECT_EQ(Objektive::waehlen("gibt_es_nicht"), Objektive::Wahl::Unbekannt);
    EXPECT_EQ(Objektive::gewaehlt(), "keins");
    EXPECT_EQ(state().shells(), 0);
}

// The window stays visible after handing over, since it is the scene change that removes it. Until
// then it must ignore further presses, or the dive would start twice or a shop would open over it.
TEST_F(VorbereitungTest, TheDiveButtonHandsOverOnceAndThenNothingLeadsAnywhere) {
    inhalt();
    state().add_booster(9);
    auto* w = oeffnen();
    const auto los = teil(w, "abtauchen")->global_rect().center();
    tap(los);
    tap(los);
    EXPECT_EQ(abgetaucht, std::vector<std::string>{"riff_1"});
    EXPECT_TRUE(w->ist_abgetaucht());
    // Until the scene changes every other way out does nothing.
    druecken(teil(w, "schliessen"));
    druecken(teil(w, "shop"));
    druecken(futterknopf(w, "klein"));
    EXPECT_TRUE(w->is_visible());
    EXPECT_EQ(w->find_child("FutterShop", false), nullptr);
    // The food button was pressed after the hand-over, so the reservation must still be empty.
    EXPECT_EQ(state().booster_vorgemerkt, "");
}

TEST_F(VorbereitungTest, ItsWindowsLieAboveItAndTheirEndRebuildsIt) {
    inhalt();
    state().add_booster(9);
    auto* w = oeffnen();
    // The star window is a direct child of this one, which the search without descending into
    // children confirms.
    druecken(teil(w, "sterne"));
    auto* sterne = dynamic_cast<SterneInfo*>(w->find_child("SterneInfo", false));
    ASSERT_NE(sterne, nullptr);
    EXPECT_EQ(sterne->world->id, "riff_1");
    sterne->schliessen();
    frame();

    druecken(teil(w, "tauschen"));
    auto* tausch = dynamic_cast<BoosterTausch*>(w->find_child("BoosterTausch", false));
    ASSERT_NE(tausch, nullptr);
    EXPECT_EQ(tausch->layer(), 60);
    // The swap is made on the state itself, behind the window's back. Nine small ones become one
    // better food, so after closing the only row left is futter_pro, which proves that the list
    // was rebuilt.
    ASSERT_TRUE(state().booster_tauschen("pro"));
    tausch->schliessen();
    frame();
    EXPECT_EQ(namen(w->ziel("futter")), std::vector<std::string>{"futter_pro"});
}

TEST_F(VorbereitungTest, TheFoodTipIsDecidedOnceAndBookedAtOnce) {
    inhalt();
    state().add_booster(1);
    // Two stars on the level and the same count noted for the tip are what make it due here.
    welt.daten()["worlds"]["riff_1"] = Value{{"stars", 2}};
    welt.daten()["futter_tipp"] = Value{{"zwei_sterne", {{"riff_1", 2}}}};
    auto* w = oeffnen();
    EXPECT_TRUE(w->zeigt_tipp());
    ASSERT_NE(w->teil("tipp"), nullptr);
    druecken(futterknopf(w, "klein"));
    EXPECT_NE(w->teil("tipp"), nullptr);  // kept through the rebuild
    // Booked while the window is still open, so the tip does not come back even if the player
    // leaves without diving. The second opening below relies on that.
    EXPECT_EQ(welt.daten()["futter_tipp"]["gezeigt"], Value::array({"riff_1"}));

    w->queue_free();
    frame();
    EXPECT_FALSE(oeffnen()->zeigt_tipp());
}

// The level with missions has six steps, one more than riff_2, which has no missions block to
// point at.
TEST_F(VorbereitungTest, TheTourOffersItsStepsAndWaitsForTheDiveButton) {
    inhalt();
    welt.daten()["tour"] = Value::object();
    auto* w = oeffnen();
    EinsteigerTour* tour = w->tour();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->ecke, "unten_links");
    EXPECT_EQ(tour->anzahl(), 6);
    // The conditions step covers the heading and the cards, inside the list.
    const auto feld = w->hervorhebung("bedingung");
    ASSERT_TRUE(feld.has_value());
    const auto kopf = w->ziel("bedingung")->global_rect();
    const auto karten = w->ziel("bedingung_karten")->global_rect();
    EXPECT_LE(feld->position.y, kopf.position.y + 1);
    EXPECT_GE(feld->end().y, karten.position.y + Tauchvorbereitung::KARTE.y - 1);
    EXPECT_LT(feld->size.x, kopf.size.x);  // narrowed to the heading's text and the card
    EXPECT_TRUE(w->rolle()->global_rect().encloses(*feld));
}

}  // namespace
}  // namespace glimmaro::test

namespace glimmaro::test {
namespace {

using VorbereitungBilder = DienstBildTest;

// A level with missions, conditions and a kombi mission's pictures, a
// returning player with shells, one lens and two food kinds.
TEST_F(VorbereitungBilder, PreparationWithMissionsAndTimedMissionsInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        // A new game for each language, so that nothing done while rendering the first picture
        // shows in the second.
        PaketSpiel spiel;
        spiel.state->add_shells(1200);
        spiel.state->add_booster(4);
        spiel.state->add_booster(1, -1.0, "pro");
        spiel.state->booster_vorgemerkt = "pro";
        spiel.daten()["equipment"]["lenses_owned"] = engine::Value::array({"weitwinkel"});
        spiel.daten()["equipment"]["lens"] = "weitwinkel";
        spiel.daten()["worlds"]["arktis_4"] = engine::Value{{"stars", 2}, {"best_points", 900}};
        // Marks the tour as seen, which would otherwise lie over the window in the picture.
        spiel.daten()["tour"] = engine::Value{{Tauchvorbereitung::TOUR, true}};
        aufnehmen("tauchvorbereitung", sprache, [&](engine::Node& wurzel) {
            auto fenster = std::make_unique<Tauchvorbereitung>();
            fenster->world = spiel.content->world("arktis_4");
            wurzel.add_child(std::move(fenster));
        });
    }
}

}  // namespace
}  // namespace glimmaro::test
