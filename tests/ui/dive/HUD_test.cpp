/*
 * Checks the display shown during a dive: buttons, film count, oxygen, message cards, mission
 * board, rare fish hints and the beginner's tour. The fixture builds a small world and an empty
 * tree; a test prepares saved data first and then adds the HUD with make(). From there it changes
 * values through the HUD's setters, taps through the tree's input, and lets time pass with
 * frames(). Many checks turn on the pause, which stops cards, hints and input unless the example
 * hint keeps the display running.
 */
#include "ui/dive/HUD.h"

#include <gtest/gtest.h>

#include "core/SafeArea.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/os/InputEvent.h"
#include "engine/render/CanvasLayer.h"
#include "support/SpielWelt.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/dive/CodexThumb.h"
#include "ui/dive/HudRegeln.h"

namespace glimmaro {
namespace {

using engine::Value;
using engine::Vec2;

// The tree owns the HUD and hud is only borrowed. It is null until make() or a test sets it, so
// draw() must not be called earlier.
struct HudFixture : ::testing::Test {
    test::SpielWelt welt;
    engine::SceneTree tree;
    engine::Gui gui{tree};
    HUD* hud = nullptr;

    HudFixture() {
        gui.set_window_size({1920, 1080});
        for (const char* id : {"clown", "doktor", "falter"}) {
            welt.fish(id, "haeufig", 10);
        }
        welt.load();
        // The first-dive tour pauses the game; only its own tests let it come.
        welt.daten()[EinsteigerTour::FELD] = Value{{HUD::TOUR_ID, true}};
    }

    // The camera level is set before the HUD joins the tree. The step of zero seconds lets it lay
    // itself out while cards and hints do not age.
    HUD* make(int camera_level = 1) {
        auto* layer = tree.root()->add_child<engine::CanvasLayer>("Anzeige", 10);
        auto made = std::make_unique<HUD>();
        made->camera_level = camera_level;
        hud = layer->add_child(std::move(made));
        tree.step(0.0);
        return hud;
    }
    void draw() { hud->draw_list(); }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            tree.step(dt);
        }
    }
    // Sends a real press and release to the middle of the control instead of emitting its signal,
    // so visibility, pause and whatever covers the control count as they do in play.
    void tap(engine::Control* c) {
        const Vec2 at = c->global_rect().center();
        tree.push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
        tree.push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
    }
    // Entries in extra are written last and win over the defaults, so {"count", 3} would replace
    // the 1. An extra that is not an object is ignored.
    static Value mission(const std::string& id, const std::string& type, Value extra = {}) {
        Value m = {{"id", id}, {"type", type}, {"count", 1}, {"reward_shells", 10}};
        if (extra.is_object()) {
            for (const auto& [k, v] : extra.items()) {
                m[k] = v;
            }
        }
        return m;
    }
};

TEST_F(HudFixture, CoversTheViewAndDrawsItsReplacementsWithoutPictures) {
    make();
    EXPECT_EQ(hud->size(), Vec2(1920, 1080));
    EXPECT_EQ(hud->mouse_filter(), engine::MouseFilter::Ignore);
    EXPECT_FALSE(hud->is_layout_rtl());
    ASSERT_NE(hud->shutter(), nullptr);
    ASSERT_NE(hud->surface_button(), nullptr);
    // The text is only expected where the picture is missing, so the test holds with and without
    // the art.
    if (!Bilder::gibt_es("ui_ausloeser")) {
        EXPECT_EQ(hud->shutter()->text(), "UI_PHOTO");
    }
    if (!Bilder::gibt_es("ui_schliessen")) {
        EXPECT_EQ(hud->surface_button()->text(), "↑");
    }
    if (!Bilder::gibt_es("ui_sauerstoff_leiste")) {
        EXPECT_EQ(hud->oxygen_bar_rect(), engine::Rect2(20, 18, 320, 40));
    }
    // The shutter sits in the bottom-right corner, the surface button 300 in from the right.
    EXPECT_EQ(hud->shutter()->global_rect().end(), Vec2(1920, 1080));
    EXPECT_DOUBLE_EQ(hud->surface_button()->global_rect().end().x, 1920 - 300);
    EXPECT_DOUBLE_EQ(hud->surface_button()->global_rect().position.y, 26);
    EXPECT_TRUE(hud->surface_button()->has_meta("ton"));
    EXPECT_EQ(engine::as_text(hud->surface_button()->get_meta("ton")), "");
    draw();
}

TEST_F(HudFixture, FrameFollowsCameraLevelAndOffset) {
    make(5);
    // At level 5 the frame takes 0.42 of the view's width, 806.4 units.
    EXPECT_NEAR(hud->frame_size().x, 1920 * 0.42, 1e-9);
    EXPECT_EQ(hud->frame_rect().center(), Vec2(960, 540));
    hud->set_sucher_versatz({10000, 0});
    // The frame stops at the view's edge, here with its left side at 1920 - 806.4 = 1113.6, while
    // the offset itself is kept as it was given.
    EXPECT_DOUBLE_EQ(hud->frame_rect().end().x, 1920);
    EXPECT_EQ(hud->sucher_versatz(), Vec2(10000, 0));
}

TEST_F(HudFixture, FilmCountShowsOnlyOnceEnteredAndTurnsRedAtThree) {
    auto early = std::make_unique<HUD>();
    early->set_film(9, 10);  // before the scene: not shown
    auto* layer = tree.root()->add_child<engine::CanvasLayer>("Anzeige", 10);
    hud = layer->add_child(std::move(early));
    tree.step(0.0);
    // The count given before entering is not caught up on later; the label stays empty until
    // set_film() is called again.
    EXPECT_EQ(hud->film_label()->text(), "");
    hud->set_film(4, 10);
    EXPECT_EQ(hud->film_label()->text(), "4/10");
    EXPECT_EQ(hud->film_label()->theme_color("font_color"), engine::Color::from_hex("#123044"));
    hud->set_film(3, 10);
    EXPECT_EQ(hud->film_label()->theme_color("font_color"), engine::Color::from_hex("#8a2010"));
}

TEST_F(HudFixture, ButtonsAndSpaceKeyEmitTheirSignals) {
    make();
    int shots = 0, surfaced = 0;
    hud->shutter_pressed.connect([&] { ++shots; });
    hud->surface_requested.connect([&] { ++surfaced; });
    tap(hud->shutter());
    tap(hud->surface_button());
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(surfaced, 1);

    const int space = ' ';
    tree.push_input(engine::InputEvent::key_event(space, true));
    // The key is held: these two are repeats and must not take further photos. The tap made one
    // shot and the whole key press adds one, which gives 2.
    tree.push_input(engine::InputEvent::key_event(space, true, true));
    tree.push_input(engine::InputEvent::key_event(space, true, true));
    tree.push_input(engine::InputEvent::key_event(space, false));
    EXPECT_EQ(shots, 2);

    // Paused, the dive's display takes no input.
    tree.set_paused(true);
    tree.push_input(engine::InputEvent::key_event(space, true));
    tap(hud->shutter());
    EXPECT_EQ(shots, 2);
}

TEST_F(HudFixture, OxygenIsClampedAndEmptyWithoutMaximum) {
    make();
    hud->set_oxygen(30, 60);
    EXPECT_DOUBLE_EQ(hud->oxygen_ratio(), 0.5);
    // A maximum of zero has to give an empty bar instead of a division by zero. Further down, 90
    // of 60 would be 1.5 and is cut to 1.
    hud->set_oxygen(30, 0);
    EXPECT_DOUBLE_EQ(hud->oxygen_ratio(), 0.0);
    hud->set_oxygen(90, 60);
    EXPECT_DOUBLE_EQ(hud->oxygen_ratio(), 1.0);
    draw();
}

TEST_F(HudFixture, CardsKeepTheNewestThreeAndFadeAway) {
    make();
    for (const char* t : {"eins", "zwei", "drei", "vier"}) {
        hud->show_toast(t);
    }
    ASSERT_EQ(hud->karten().size(), 3u);
    // The fourth card pushed out "eins", the oldest; the list runs from oldest to newest.
    EXPECT_EQ(hud->karten().front().titel, "zwei");
    EXPECT_EQ(hud->karten().front().farbe, HUD::KARTE_GOLD);
    // This one pushes out "zwei" in turn, so the count is still three below.
    hud->show_karte("Auftrag", {"Zeile"}, HUD::KARTE_GRUEN);
    EXPECT_EQ(hud->karten().back().zeilen.size(), 1u);
    draw();

    tree.set_paused(true);
    frames(300);
    EXPECT_EQ(hud->karten().size(), 3u);  // paused: cards stand still
    tree.set_paused(false);
    // At 60 frames a second this is 3.3 s, enough for even the newest card to run out, whereas the
    // 5 s of pause before it took nothing off.
    frames(200);
    EXPECT_TRUE(hud->karten().empty());
}

TEST_F(HudFixture, EmptyBoardLeavesNoTapAreaAndCardsStartBelowItsTop) {
    make();
    hud->set_missions(Value::array());
    draw();
    EXPECT_DOUBLE_EQ(hud->board_bottom(), 62);
    // The button is what takes the taps, so it has to be hidden when there is no board to fold.
    EXPECT_FALSE(hud->board_button()->is_visible());
}

TEST_F(HudFixture, OpenBoardPlacesPicturesOfKombiMissions) {
    make();
    Value board = Value::array();
    board.push_back(mission("k", "kombi", {{"fische", {"clown", "doktor", "falter"}}}));
    board.push_back(mission("g", "grade", {{"min_grade", "gold"}, {"done", true}}));
    // Laid out at once, without drawing; drawing then changes nothing of it.
    hud->set_missions(board);
    // One entry for each mission in board order, and an empty one where a mission has no pictures,
    // so that the indices match the rows.
    const auto rows = hud->mission_pictures();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 3u);
    EXPECT_TRUE(rows[1].empty());
    for (CodexThumb* t : rows[0]) {
        EXPECT_TRUE(t->is_visible());
        EXPECT_EQ(t->size(), Vec2(62, 40));
        EXPECT_EQ(t->state, CodexThumb::FOTO);
        EXPECT_DOUBLE_EQ(t->fuellung, 0.96);
    }
    // Each picture is 62 wide with a gap of 4 to the next.
    EXPECT_DOUBLE_EQ(rows[0][1]->position().x - rows[0][0]->position().x, 66);
    // Rows are 46 high when any has pictures: 2 x 46 + 28.
    EXPECT_DOUBLE_EQ(hud->board_rect().size.y, 2 * 46 + 28);
    EXPECT_EQ(hud->board_button()->rect(), hud->board_rect());
    // The board's top at 62 plus its height of 120 gives 182.
    EXPECT_DOUBLE_EQ(hud->board_bottom(), 62 + 2 * 46 + 28);
    const engine::Rect2 laid_out = hud->board_rect();
    const Vec2 picture_at = rows[0][0]->position();
    // Place and size were noted before drawing, to show that drawing does not lay the board out
    // again.
    draw();
    EXPECT_EQ(hud->board_rect(), laid_out);
    EXPECT_EQ(rows[0][0]->position(), picture_at);

    hud->set_missions(Value::array({mission("g", "grade")}));
    // With no pictures left, a row shrinks from 46 to 32, so the board is 60 high.
    EXPECT_DOUBLE_EQ(hud->board_rect().size.y, 32 + 28);
    frames(1);  // the old pictures are freed at the end of the frame
    EXPECT_EQ(hud->mission_pictures().size(), 1u);
}

TEST_F(HudFixture, BoardTapFoldsItAndSavesTheFlag) {
    make();
    hud->set_missions(Value::array({mission("s", "species", {{"fish", "clown"}})}));
    draw();
    ASSERT_TRUE(hud->board_open());
    tap(hud->board_button());
    EXPECT_FALSE(hud->board_open());
    // The fallback is true, so a flag that was never written would fail here and not pass as
    // folded.
    EXPECT_FALSE(engine::as_bool(welt.daten()[HUD::SAVE_KEY], true));
    EXPECT_TRUE(welt.save_file_exists());
    // Folding hides the pictures but keeps them in the list, ready for unfolding.
    EXPECT_FALSE(hud->mission_pictures()[0][0]->is_visible());
    EXPECT_DOUBLE_EQ(hud->board_rect().size.y, 44);
}

TEST_F(HudFixture, SavedFoldedFlagStartsFolded) {
    // Written before make(), since the HUD takes over the saved state when it is set up.
    welt.daten()[HUD::SAVE_KEY] = false;
    make();
    EXPECT_FALSE(hud->board_open());
}

TEST_F(HudFixture, RareFishHintsLastThreeSecondsAndPauseWithTheGame) {
    make();
    welt.bus->rare_fish_hint.emit("musikwechsel", Vec2{100, 200});
    ASSERT_EQ(hud->hinweise().size(), 1u);
    EXPECT_EQ(hud->hinweise()[0].type, "musikwechsel");
    // One second passes, so 2.0 of the hint's 3 seconds remain: time counts down. The 600 paused
    // frames after it, ten seconds, must not change that.
    frames(60);
    draw();
    tree.set_paused(true);
    frames(600);
    ASSERT_EQ(hud->hinweise().size(), 1u);
    EXPECT_NEAR(hud->hinweise()[0].time, 2.0, 1e-6);
    tree.set_paused(false);
    // Two seconds are 120 frames; one more makes up for rounding.
    frames(121);
    EXPECT_TRUE(hud->hinweise().empty());
}

TEST_F(HudFixture, ExampleHintKeepsTheDisplayRunningWhilePaused) {
    make();
    hud->show_toast("x");
    tree.set_paused(true);
    hud->set_example_hint(true);
    frames(30);
    // Half a second has passed despite the pause. The limit of 0.4 leaves room for rounding.
    EXPECT_LT(hud->karten()[0].zeit, HUD::KARTE_DAUER - 0.4);
    draw();
    const double left = hud->karten()[0].zeit;
    hud->set_example_hint(false);
    frames(30);
    EXPECT_DOUBLE_EQ(hud->karten()[0].zeit, left);
}

TEST_F(HudFixture, TourStepsPointAtTheDisplay) {
    make();
    const Value steps = hud->tour_schritte();
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0]["text"], "UI_TOUR_OXYGEN");
    EXPECT_EQ(steps[0]["auf"], Value::array({20.0, 18.0, 320.0, 40.0}));
    // A step without "auf" points at no place on the display.
    EXPECT_FALSE(steps[2].contains("auf"));
    EXPECT_EQ(steps[5]["text"], "UI_TOUR_SELTEN_2");
    // Works out at x 1670 and y 317, measured from the view's right edge.
    EXPECT_EQ(steps[5]["auf"], Value::array({1920.0 - 250, 432.0 - 115, 150.0, 165.0}));
    EXPECT_EQ(steps[8]["text"], "UI_TOUR_SHUTTER");

    // Step 5 is the one that needs the example hint, and with it the display has to run during the
    // tour's pause. Both a move to the next step and the end of the tour must undo this, or the
    // display would go on running in every later pause.
    hud->tour_schritt(steps, 5);
    EXPECT_TRUE(hud->example_hint());
    EXPECT_EQ(hud->process_mode(), engine::ProcessMode::Always);
    hud->tour_schritt(steps, 6);
    EXPECT_FALSE(hud->example_hint());
    EXPECT_EQ(hud->process_mode(), engine::ProcessMode::Inherit);
    hud->tour_schritt(steps, 5);
    hud->tour_vorbei();
    EXPECT_FALSE(hud->example_hint());
    EXPECT_EQ(hud->process_mode(), engine::ProcessMode::Inherit);
}

TEST_F(HudFixture, FirstDiveShowsTheTourOnceAndItHoldsThePause) {
    // Takes back the mark the fixture set, before make(), so that this counts as a first dive.
    welt.daten().erase(EinsteigerTour::FELD);
    make();
    frames(2);
    EXPECT_TRUE(EinsteigerTour::laeuft(HUD::TOUR_ID));
    EXPECT_TRUE(tree.is_paused());
}

TEST_F(HudFixture, SeenTourDoesNotComeAgain) {
    make();
    // One frame more than the test above allows the tour to appear, so a late start would be
    // noticed.
    frames(3);
    EXPECT_FALSE(EinsteigerTour::laeuft(HUD::TOUR_ID));
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(HudFixture, RightCornerCutOutMovesThePlaqueMargin) {
    // The area is registered and measured before make(), so the HUD finds it when it lays itself
    // out. The registry owns it; area is only borrowed.
    auto* area = Registry::set(std::make_unique<SafeArea>(true));
    SafeAreaReading r;
    r.phone = true;
    r.screen_pixels = {1920, 1080};
    // The safe part ends 60 pixels short of the right edge. Screen and view are both 1920 wide, so
    // these are also the 60 units expected from _rechts_oben().
    r.safe_pixels = {0, 0, 1860, 1080};
    r.visible_view = {1920, 1080};
    area->messen(r);
    make();
    EXPECT_EQ(hud->_aussparung(), "ecke_rechts");
    EXPECT_DOUBLE_EQ(hud->_rechts_oben(), 60);
    EXPECT_DOUBLE_EQ(hud->_tafel_oben(), 62);
    // The buttons keep clear of the phone's margins.
    EXPECT_DOUBLE_EQ(hud->surface_button()->global_rect().end().x, 1920 - area->rechts() - 300);
    EXPECT_DOUBLE_EQ(hud->shutter()->global_rect().end().y, 1080 - area->unten());
}

}  // namespace
}  // namespace glimmaro
