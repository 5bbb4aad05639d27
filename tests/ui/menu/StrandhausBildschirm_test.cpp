/*
 * Tests the beach house page: choosing and building areas, signs and prices, the geometry over a
 * cropped backdrop, decoration places, the foreground, the backdrop mode and the tour. Each test
 * sets save data or content first and then opens a new page, because the page takes its state when
 * it is built. Areas, signs and plus buttons are found by name on two layers, the pictures below
 * and the signs above. Building goes through the window a tap opens; the purse, the stage, the
 * redrawn page and sometimes the save file are compared afterwards.
 */
#include "ui/menu/StrandhausBildschirm.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/SaveSystem.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/io/Log.h"
#include "ui/EinsteigerTour.h"
#include "ui/menu/StrandErsatz.h"
#include "ui/menu/StrandFenster.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using engine::Vec2;

// Three areas: a house of three stages (the last with two styles), a flat
// jetty of two and a single-stage tower; two places and two pieces.
Value strand() {
    // Some entries leave fields out: the tower has no foot or width, place b no foot and "korb" no
    // picture. House and jetty both start at 300, which gives a tie for the preselection.
    return Value::parse(R"({
        "oberkante": 0.1, "wasserlinie": 0.6,
        "bereiche": [
            {"id": "haus", "name_key": "HAUS", "platz": {"mitte": 0.5, "fuss": 0.8, "breite": 0.3},
             "stufen": [{"bild": "haus_0", "name_key": "H0"},
                        {"bild": "haus_1", "kosten": 300},
                        {"bild": "haus_2", "kosten": 600,
                         "stile": [{"id": "standard", "bild": "haus_std"},
                                   {"id": "blau", "bild": "haus_blau", "kosten": 1000}]}]},
            {"id": "steg", "platz": {"mitte": 0.8, "fuss": 0.9}, "wasserlinie": 0.594,
             "stufen": [{"bild": "steg_0", "flach": true}, {"bild": "steg_1", "kosten": 300}]},
            {"id": "turm", "deko": true, "platz": {"mitte": 0.2}, "stufen": [{"bild": "turm_0"}]}
        ],
        "deko_plaetze": [{"id": "a", "mitte": 0.3, "fuss": 0.9}, {"id": "b", "mitte": 0.7}],
        "deko_stuecke": [{"id": "ring", "bild": "deko_ring", "kosten": 1000},
                         {"id": "korb", "kosten": 150}]
    })");
}

struct StrandhausTest : MenuFixture {
    StrandhausBildschirm* seite = nullptr;

    StrandhausTest() {
        inhalt("strandhaus.json", strand());
        laden();
        // The page's own tour only comes in its own test.
        welt.daten()[EinsteigerTour::FELD] = Value{{StrandhausBildschirm::TOUR_ID, true}};
    }

    // Any earlier page is taken out first, so one page at a time is in the tree. The backdrop flag
    // is set before the page is added, so it already holds when the page builds itself.
    StrandhausBildschirm* oeffnen(bool kulisse = false) {
        if (seite)
            tree.root()->remove_child(seite);
        auto s = std::make_unique<StrandhausBildschirm>();
        s->nur_kulisse = kulisse;
        seite = add(std::move(s));
        frame();
        return seite;
    }
    // Replaces the whole table; an area not named in it stands at stage 0.
    void stufen(const Value& gebaut) { welt.daten()["strandhaus"] = gebaut; }
    engine::Control* bereich(const std::string& id) {
        return suche(seite->bereich_ebene(), "bereich_" + id);
    }
    engine::Button* schild(const std::string& id) {
        return suche<engine::Button>(seite->schild_ebene(), "schild_" + id);
    }
    // Reads the picture name the page noted on the control. That works without a picture file too,
    // so most tests need none.
    std::string bild_von(const std::string& id) {
        return engine::as_text(bereich(id)->get_meta("bild"));
    }
    // Null when no window is open, and also when the window has no build button, as for a finished
    // area.
    engine::Button* bauen() {
        return seite->fenster() ? suche<engine::Button>(seite->fenster(), "bauen") : nullptr;
    }
};

TEST_F(StrandhausTest, PreselectsTheDearestAffordableOpenArea) {
    struct Fall {
        std::int64_t muscheln;
        Value gebaut;
        const char* gewaehlt;
    };
    const Fall faelle[] = {
        {0, Value::object(), "haus"},                     // none affordable: the first open one
        {300, Value::object(), "haus"},                   // equal prices: the earlier one
        {700, Value{{"haus", 1}}, "haus"},                // 600 beats 300
        {500, Value{{"haus", 1}}, "steg"},                // 600 is out of reach
        {5000, Value{{"haus", 2}, {"steg", 1}}, "haus"},  // all finished: the first area
    };
    for (const Fall& f : faelle) {
        // Shells and stages are set before opening, because the choice is made then. With 700
        // shells the next stages cost 600 and 300; both are within reach and the dearer one wins.
        welt.daten()["shells"] = f.muscheln;
        stufen(f.gebaut);
        oeffnen();
        EXPECT_EQ(seite->gewaehlt(), f.gewaehlt) << f.muscheln;
    }
}

TEST_F(StrandhausTest, SignsShowTheNextPriceAndFinishedAreasHaveNone) {
    // Enough for the house and the jetty at 300 each. The tie goes to the earlier area, so the
    // house is selected and has the big sign.
    welt.daten()["shells"] = 300;
    oeffnen();
    ASSERT_NE(schild("haus"), nullptr);
    EXPECT_EQ(schild("haus")->text(), "300 \xF0\x9F\x90\x9A");
    EXPECT_NE(schild("steg"), nullptr);
    // A single stage is finished from the start; the tower still stands.
    EXPECT_EQ(schild("turm"), nullptr);
    EXPECT_NE(bereich("turm"), nullptr);
    // The selected area's sign is the big gold one; small areas have small signs.
    EXPECT_EQ(schild("haus")->custom_minimum_size().y, 54);
}

TEST_F(StrandhausTest, StoredStagesOutsideTheAreaAreClamped) {
    // The house has stages 0 to 2 and the jetty 0 to 1, so -5 is read as 0 and 99 as 1.
    stufen(Value{{"haus", -5}, {"steg", 99}});
    oeffnen();
    EXPECT_EQ(StrandhausBildschirm::stufe("haus"), 0);
    EXPECT_EQ(bild_von("haus"), "haus_0");
    EXPECT_EQ(schild("haus")->text(), "300 \xF0\x9F\x90\x9A");
    // Beyond the last stage: finished, the last stage drawn, no sign.
    EXPECT_EQ(bild_von("steg"), "steg_1");
    EXPECT_EQ(schild("steg"), nullptr);
    EXPECT_TRUE(StrandhausBildschirm::fertig(seite->bereich("steg")));
}

TEST_F(StrandhausTest, BuildingAStagePaysOnceSavesAndRedraws) {
    welt.daten()["shells"] = 1000;
    oeffnen();
    tippe(schild("haus"));
    ASSERT_NE(bauen(), nullptr);
    EXPECT_FALSE(bauen()->is_disabled());
    // Two presses before the window is gone build one stage.
    engine::Button* knopf = bauen();
    knopf->pressed.emit();
    knopf->pressed.emit();
    frame();
    // 1000 - 300 = 700. A second stage would have cost another 600 and left 100.
    EXPECT_EQ(gs().shells(), 700);
    EXPECT_EQ(StrandhausBildschirm::stufe("haus"), 1);
    EXPECT_EQ(seite->fenster(), nullptr);
    EXPECT_EQ(bild_von("haus"), "haus_1");
    EXPECT_EQ(schild("haus")->text(), "600 \xF0\x9F\x90\x9A");
    // Read back from disk, so stage and payment are shown to be saved together.
    const auto gespeichert = engine::parse_json(*engine::read_text(welt.save->save_path()));
    EXPECT_EQ((*gespeichert)["strandhaus"]["haus"], 1);
    EXPECT_EQ((*gespeichert)["shells"], 700);
}

TEST_F(StrandhausTest, TooFewShellsDisableBuildingAndALaterDropBuildsNothing) {
    welt.daten()["shells"] = 100;
    oeffnen();
    tippe(schild("haus"));
    ASSERT_NE(bauen(), nullptr);
    EXPECT_TRUE(bauen()->is_disabled());
    EXPECT_NE(suche(seite->fenster(), "zu_teuer"), nullptr);

    welt.daten()["shells"] = 300;
    oeffnen();
    tippe(schild("haus"));
    // The window was opened with enough shells, so its button is active. The drop to 50 comes
    // afterwards, and the press has to check the price again.
    gs().add_shells(-250);
    bauen()->pressed.emit();
    frame();
    EXPECT_EQ(gs().shells(), 50);
    EXPECT_EQ(StrandhausBildschirm::stufe("haus"), 0);
}

TEST_F(StrandhausTest, FinishedAreasOpenTheirStylesOrTheFinishedWindow) {
    stufen(Value{{"haus", 2}});
    oeffnen();
    tippe(bereich("haus"));
    ASSERT_NE(seite->fenster(), nullptr);
    EXPECT_EQ(seite->fenster()->titel()->text(), "STRAND_STIL_TITEL");
    // A tap on the dim closes the window and changes nothing else.
    tap({5, 1075});
    frame();
    EXPECT_EQ(seite->fenster(), nullptr);
    EXPECT_EQ(StrandhausBildschirm::stufe("haus"), 2);
    // One stage without styles: the build window with its stage only.
    tippe(bereich("turm"));
    frame();
    ASSERT_NE(seite->fenster(), nullptr);
    EXPECT_NE(suche(seite->fenster(), "fertig"), nullptr);
    EXPECT_EQ(bauen(), nullptr);
    // The tap that opens the window also selects the area, even a finished one.
    EXPECT_EQ(seite->gewaehlt(), "turm");
}

TEST_F(StrandhausTest, BackdropFractionsCoverThePageAtAnyShape) {
    picture("strand_kulisse", 2000, 1000);
    // Ten times as high as wide, so by its own shape the jetty would rise far above the water.
    picture("steg_0", 100, 1000);
    oeffnen();
    EXPECT_EQ(seite->kulisse(), "strand_kulisse");
    // To cover 1920 by 1080 the 2000 by 1000 picture is scaled by the larger factor, 1.08. It
    // becomes 2160 wide, and the 240 left over is split, so its left edge lies at -120.
    EXPECT_EQ(seite->_kulisse_masz(), (Vec2{2160, 1080}));
    EXPECT_EQ(seite->_kulisse_punkt({0, 0}), (Vec2{-120, 0}));
    for (Vec2 fenster : {Vec2{1920, 1080}, Vec2{1080, 1080}, Vec2{2400, 1080}}) {
        gui.set_window_size(fenster);
        frame();
        // A flat stage reaches up only to its waterline, and stands on its foot point.
        const engine::Rect2 r = bereich("steg")->rect();
        // The jetty's own waterline of 0.594 counts here, not the page's 0.6. At a height of 1080
        // that gives 0.306 * 1080 = 330.48.
        EXPECT_NEAR(r.size.y, seite->_kulisse_masz().y * (0.9 - 0.594), 1e-6);
        const Vec2 fuss = seite->_kulisse_punkt({0.8, 0.9});
        EXPECT_NEAR(r.position.x + r.size.x / 2, fuss.x, 1e-6);
        EXPECT_NEAR(r.end().y, fuss.y, 1e-6);
    }
}

TEST_F(StrandhausTest, WithoutABackdropTheFractionsReferToThePage) {
    oeffnen();
    EXPECT_EQ(seite->kulisse(), "");
    EXPECT_EQ(seite->_kulisse_masz(), (Vec2{1920, 1080}));
    EXPECT_EQ(seite->_kulisse_punkt({0.5, 0.5}), (Vec2{960, 540}));
}

TEST_F(StrandhausTest, SignsAndPlusButtonsStayOnThePage) {
    Value inhalt = strand();
    // A centre on the left edge and a foot almost at the bottom would push the sign off the page,
    // so both margins have to hold it.
    inhalt["bereiche"][0]["platz"] = Value{{"mitte", 0.0}, {"fuss", 0.99}};
    // The local value hides the fixture's method of the same name, hence this->.
    this->inhalt("strandhaus.json", inhalt);
    oeffnen();
    const engine::Rect2 r = schild("haus")->rect();
    EXPECT_DOUBLE_EQ(r.position.x, StrandhausBildschirm::SEITENRAND);
    EXPECT_DOUBLE_EQ(r.position.y, 1080 - StrandhausBildschirm::UNTENRAND);
    auto* plus = suche(seite->schild_ebene(), "plus_a");
    ASSERT_NE(plus, nullptr);
    EXPECT_LE(plus->rect().position.y, 1080 - StrandhausBildschirm::UNTENRAND);
}

TEST_F(StrandhausTest, MissingAndRefusedPicturesAreDrawnAndStillOpen) {
    Value inhalt = strand();
    // A picture name that leads out of the content folder is refused with a warning, and the area
    // gets the drawn substitute.
    inhalt["bereiche"][0]["stufen"][0]["bild"] = "../../geheim";
    this->inhalt("strandhaus.json", inhalt);
    picture("steg_0", 80, 40);
    // Set up before the page opens, since the warning is written while it is being built.
    engine::LogCapture log;
    oeffnen();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "../../geheim"));
    EXPECT_NE(dynamic_cast<StrandErsatz*>(bereich("haus")), nullptr);
    EXPECT_EQ(dynamic_cast<StrandErsatz*>(bereich("steg")), nullptr);
    tippe(bereich("haus"));
    EXPECT_NE(bauen(), nullptr);
}

TEST_F(StrandhausTest, PlacesShowTheirPieceOrAPlusButton) {
    // Place a holds a piece from the content, b an id the content does not know. The unknown one
    // counts as empty and gets the plus button.
    welt.daten()["deko_plaetze"] = Value{{"a", "korb"}, {"b", "gibt_es_nicht"}};
    oeffnen();
    // "korb" has no picture: drawn, so the place can still be changed.
    auto* korb = suche(seite->bereich_ebene(), "deko_a");
    ASSERT_NE(korb, nullptr);
    EXPECT_EQ(suche(seite->schild_ebene(), "plus_a"), nullptr);
    EXPECT_NE(suche(seite->schild_ebene(), "plus_b"), nullptr);
    tippe(korb);
    ASSERT_NE(seite->fenster(), nullptr);
    EXPECT_EQ(seite->fenster()->titel()->text(), "STRAND_DEKO_TITEL");
}

TEST_F(StrandhausTest, TheForegroundFollowsItsRectangleFileAndWaitsForAGoodOne) {
    Value mit = strand();
    mit["vordergrund"] = "vorne";
    inhalt("strandhaus.json", mit);
    picture("vorne", 100, 20);
    inhalt("vorne.json", Value{{"links", 0.25}, {"oben", 0.5}, {"rechts", 0.75}});
    oeffnen();
    auto* vorne = suche(seite, "vordergrund");
    ASSERT_NE(vorne, nullptr);
    EXPECT_TRUE(vorne->is_visible());
    // The edges are fractions of the page: 0.25 * 1920 = 480 and 0.5 * 1080 = 540, with a width of
    // half the page. No lower edge is given, and the height runs to the bottom; the picture's 100
    // by 20 shape would have given only 192.
    EXPECT_EQ(vorne->rect(), (engine::Rect2{480, 540, 960, 540}));
    // Above the areas, below the signs.
    EXPECT_GT(vorne->index_in_parent(), seite->bereich_ebene()->index_in_parent());
    EXPECT_LT(vorne->index_in_parent(), seite->schild_ebene()->index_in_parent());

    // Valid JSON but not an object, so it holds no rectangle. The foreground node still exists,
    // only hidden, and the log names the file.
    engine::write_text(inhalt_ordner() / "vorne.json", "[1, 2]");
    engine::LogCapture log;
    oeffnen();
    EXPECT_FALSE(suche(seite, "vordergrund")->is_visible());
    EXPECT_TRUE(log.contains("vorne.json"));
}

TEST_F(StrandhausTest, BackdropModeOnlyDrawsAndReportsTaps) {
    // Added before the page, so it lies underneath and can receive what the page lets through.
    auto* darunter = add<engine::Control>("menue");
    darunter->set_offsets_preset(engine::LayoutPreset::FullRect);
    oeffnen(true);
    int getippt = 0;
    seite->angetippt.connect([&] { ++getippt; });
    EXPECT_FALSE(seite->schild_ebene()->is_visible());
    EXPECT_EQ(suche(seite, "muscheln"), nullptr);
    EXPECT_EQ(seite->z_index(), 0);
    tippe(bereich("haus"));
    EXPECT_EQ(getippt, 1);
    EXPECT_EQ(seite->fenster(), nullptr);
    // The water and sky belong to the menu behind it.
    EXPECT_EQ(gui.control_at({960, 20}), darunter);
    settle();
    EXPECT_EQ(seite->tour(), nullptr);
}

TEST_F(StrandhausTest, CounterFollowsTheBalanceAndCloseUsesTheReturnAction) {
    oeffnen();
    auto* zaehler = suche(seite, "muscheln");
    ASSERT_NE(zaehler, nullptr);
    gs().add_shells(50);
    // No frame runs in between, so the counter has to follow the change of balance directly.
    EXPECT_EQ(suche<engine::Label>(zaehler, "wert")->text(), "50");
    // Kept clear of the safe area's top right corner.
    EXPECT_NEAR(zaehler->global_rect().end().x, 1920 - 115, 1e-6);

    int zurueck = 0;
    // With a return action set, closing only calls it; the page stays and is used again below.
    seite->zurueck = [&] { ++zurueck; };
    tippe(suche(seite, "schliessen"));
    EXPECT_EQ(zurueck, 1);
    // Without a return action the page removes itself.
    seite->zurueck = nullptr;
    engine::ObjectRef<StrandhausBildschirm> ref(seite);
    tippe(suche(seite, "schliessen"));
    frame();
    EXPECT_FALSE(ref);
    // The page is gone, so the pointer is cleared to keep oeffnen() from removing a dead page.
    seite = nullptr;
}

TEST_F(StrandhausTest, TourPointsAtThePlusButtonAndWaitsForTheSign) {
    // Takes back the seen mark set by the fixture; otherwise the tour would not start.
    welt.daten().erase(EinsteigerTour::FELD);
    oeffnen();
    settle();
    ASSERT_NE(seite->tour(), nullptr);
    EXPECT_EQ(seite->tour()->anzahl(), 3);
    EXPECT_EQ(seite->tour()->schluessel(), "strandhaus");
}

TEST_F(StrandhausTest, WithoutItsFileThePageShowsTheBackdropCounterAndClose) {
    // The constructor has already written and loaded the content, but the page reads the file when
    // it opens and then finds none.
    std::filesystem::remove(inhalt_ordner() / "strandhaus.json");
    welt.daten().erase(EinsteigerTour::FELD);
    oeffnen();
    settle();
    EXPECT_EQ(seite->bereich_ebene()->child_count(), 0);
    EXPECT_EQ(seite->schild_ebene()->child_count(), 0);
    EXPECT_NE(suche(seite, "muscheln"), nullptr);
    EXPECT_NE(suche(seite, "schliessen"), nullptr);
    ASSERT_NE(seite->tour(), nullptr);
    // One step is left of the three, as there are no signs or plus buttons to point at.
    EXPECT_EQ(seite->tour()->anzahl(), 1);
}

}  // namespace
}  // namespace glimmaro::test
