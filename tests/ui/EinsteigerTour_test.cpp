/*
 * Tests the guided tours: when one may start, how its steps move, what it writes to the save and
 * where its bubble lands. Most tests start a tour with zeige on a screen, let the tree settle, tap
 * the bubble's buttons and then look at the tour, the save or the pause state. Whether a tour is
 * running is asked by id through static calls, while the seen marks live in the save under "tour".
 * The placement tests mostly skip the tree and ask platz_fuer for coordinates directly.
 */
#include "ui/EinsteigerTour.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "core/Bestenliste.h"
#include "core/SaveSystem.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/LineEdit.h"
#include "engine/io/Translations.h"
#include "engine/io/Value.h"
#include "ui/PauseHalter.h"

namespace glimmaro::test {
namespace {

using engine::Rect2;
using engine::Vec2;
using Schritt = EinsteigerTour::Schritt;

// Gives a test a save in a temporary folder and an otherwise empty screen that fills its parent,
// for tours to attach to.
struct EinsteigerTourTest : KitFixture {
    TempDir home;
    SaveSystem* save = nullptr;
    engine::Control* screen = nullptr;

    EinsteigerTourTest() {
        save = Registry::set(std::make_unique<SaveSystem>(home.path() / "save.json"));
        screen = add<engine::Control>("screen");
        screen->set_offsets_preset(engine::LayoutPreset::FullRect);
    }
    // The screen goes first and takes its tour out of the tree while the save and the leaderboard
    // are still registered. Bestenliste is reset here on behalf of NameStepTest, which registers
    // it.
    ~EinsteigerTourTest() override {
        tree.root()->remove_child(screen);
        Registry::reset(Bestenliste::kName);
        Registry::reset(SaveSystem::kName);
    }
    static std::vector<Schritt> steps(int n) {
        std::vector<Schritt> s(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            s[static_cast<std::size_t>(i)].text = "STEP_" + std::to_string(i);
        return s;
    }
    // Returns null both without a bubble and without a button of that name, so tests can also use
    // it to check that a button is absent.
    engine::Button* button(EinsteigerTour* tour, const char* name) {
        return tour->blase() ? dynamic_cast<engine::Button*>(tour->blase()->find_child(name))
                             : nullptr;
    }
    void press_button(EinsteigerTour* tour, const char* name) {
        engine::Button* b = button(tour, name);
        // A fatal failure here leaves just this helper; the calling test runs on, which is why the
        // name is printed with it.
        ASSERT_NE(b, nullptr) << name;
        tap(b->global_rect().center());
        settle();
    }
    // Reads the file on disk, not the save in memory, so it proves that the tour really wrote. The
    // file must exist by then.
    engine::Value saved() {
        return engine::Value::parse(*engine::read_text(home.path() / "save.json"));
    }
};

TEST_F(EinsteigerTourTest, SeenOrRunningToursShowNothing) {
    auto* tour = EinsteigerTour::zeige(*screen, "weltkarte", steps(2));
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(EinsteigerTour::laeuft("weltkarte"));
    EXPECT_EQ(EinsteigerTour::zeige(*screen, "weltkarte", steps(2)), nullptr);
    // Written straight into the save in memory: zeige has to notice the mark without a reload.
    save->data()["tour"] = {{"landkarte", true}};
    EXPECT_EQ(EinsteigerTour::zeige(*screen, "landkarte", steps(2)), nullptr);
    EXPECT_TRUE(EinsteigerTour::schon_gesehen("landkarte"));
}

TEST_F(EinsteigerTourTest, OneStepTourRecordsOnceOnNext) {
    auto* tour = EinsteigerTour::zeige(*screen, "saison", steps(1));
    int done = 0;
    tour->fertig.connect([&] { ++done; });
    settle();
    EXPECT_TRUE(tour->blase_bereit());
    // The first step has nothing to go back to, and as the single step is also the last one,
    // weiter carries the closing text.
    EXPECT_EQ(button(tour, "zurueck"), nullptr);
    EXPECT_EQ(button(tour, "weiter")->text(), "UI_TOUR_LAST");
    // The tour deletes itself when it ends, so after the press the raw pointer must not be used.
    // The reference turns false instead of dangling.
    engine::ObjectRef<EinsteigerTour> ref(tour);
    press_button(tour, "weiter");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(saved()["tour"]["saison"], true);
    EXPECT_FALSE(EinsteigerTour::laeuft("saison"));
}

TEST_F(EinsteigerTourTest, BackShowsTheStepBefore) {
    // Five steps keep index 2 away from the end, so weiter still reads UI_TOUR_NEXT there.
    auto* tour = EinsteigerTour::zeige(*screen, "profil", steps(5));
    std::vector<int> shown;
    tour->schritt.connect([&](int i) { shown.push_back(i); });
    settle();
    press_button(tour, "weiter");
    press_button(tour, "weiter");
    EXPECT_EQ(tour->index(), 2);
    EXPECT_EQ(button(tour, "weiter")->text(), "UI_TOUR_NEXT");
    press_button(tour, "zurueck");
    EXPECT_EQ(tour->index(), 1);
    // The signal reports the index now shown, for steps back as well: two presses of weiter give 1
    // and 2, zurueck gives 1 again. The opening step 0 is not in the list.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1}));
}

TEST_F(EinsteigerTourTest, WaitingStepLetsTouchesThroughAndMovesOnlyOnGetippt) {
    auto* real = screen->add_child<engine::Button>("real");
    real->set_position({100, 100});
    real->set_size({200, 100});
    int real_pressed = 0;
    real->pressed.connect([&] { ++real_pressed; });
    auto folge = steps(2);
    // Step 0 is an ordinary step and step 1 waits for a touch on the real button, so one tour
    // shows both behaviours.
    folge[1].tippen = true;
    folge[1].auf = EinsteigerTour::feld({real});
    auto* tour = EinsteigerTour::zeige(*screen, "weltkarte", std::move(folge));
    settle();
    // While a step does not wait, nothing below the tour can be touched.
    tap({200, 150});
    EXPECT_EQ(real_pressed, 0);
    // getippt has no effect while the current step does not wait.
    tour->getippt();
    EXPECT_EQ(tour->index(), 0);
    press_button(tour, "weiter");
    EXPECT_EQ(tour->index(), 1);
    // A waiting step has no weiter button; its bubble holds a child named tippen instead.
    EXPECT_EQ(button(tour, "weiter"), nullptr);
    ASSERT_NE(tour->blase()->find_child("tippen"), nullptr);
    // The hole matches the target button exactly, and {200, 150} is that button's middle.
    EXPECT_EQ(*tour->loch(), (Rect2{{100, 100}, {200, 100}}));
    tap({200, 150});
    EXPECT_EQ(real_pressed, 1);
    // The touch reaches the real button but does not move the tour. That takes getippt, which on
    // this last step ends it.
    EXPECT_EQ(tour->index(), 1);
    int done = 0;
    tour->fertig.connect([&] { ++done; });
    tour->getippt();
    EXPECT_EQ(done, 1);
}

TEST_F(EinsteigerTourTest, SkipEndsEveryTour) {
    auto* tour = EinsteigerTour::zeige(*screen, "werft", steps(3));
    settle();
    press_button(tour, "weiter");
    // Skipping on the second of three steps marks all known tours as seen, not just this one, and
    // stores the unanswered statistics question as a no.
    press_button(tour, "skip");
    const engine::Value doc = saved();
    for (const char* id : EinsteigerTour::ALLE)
        EXPECT_EQ(doc["tour"][id], true) << id;
    EXPECT_EQ(doc["statistik_erlaubt"], false);

    // An answered consent question stays answered.
    save->data()["statistik_erlaubt"] = true;
    // Clears the seen marks so that skipping has something to record again, this time with the
    // consent already given.
    save->data()["tour"] = engine::Value::object();
    EinsteigerTour::alle_ueberspringen();
    EXPECT_EQ(saved()["statistik_erlaubt"], true);
}

TEST_F(EinsteigerTourTest, ClosedScreenTakesItsTourAndTheIdStaysUnseen) {
    auto* sub = screen->add_child<engine::Control>("sub");
    auto folge = steps(2);
    // A waiting first step, so the tour is still open when its screen goes away.
    folge[0].tippen = true;
    EinsteigerTour::zeige(*sub, "strandhaus", std::move(folge));
    settle();
    // Freeing is deferred, so the tour goes with its parent in the settle that follows. The id is
    // then neither running nor seen, and a new tour begins at step 0.
    sub->queue_free();
    settle();
    EXPECT_FALSE(EinsteigerTour::laeuft("strandhaus"));
    EXPECT_FALSE(EinsteigerTour::schon_gesehen("strandhaus"));
    auto* again = EinsteigerTour::zeige(*screen, "strandhaus", steps(2));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->index(), 0);

    // A screen freed before its tour ever entered the tree frees the id too.
    {
        // This screen lives on the stack and is not added to the tree. Leaving the block destroys
        // it together with the tour, which has to give its id back even so.
        engine::Control outside("outside");
        ASSERT_NE(EinsteigerTour::zeige(outside, "werft", steps(2)), nullptr);
        EXPECT_TRUE(EinsteigerTour::laeuft("werft"));
    }
    EXPECT_FALSE(EinsteigerTour::laeuft("werft"));
    EXPECT_NE(EinsteigerTour::zeige(*screen, "werft", steps(2)), nullptr);
}

TEST_F(EinsteigerTourTest, DiveTourHoldsThePauseBesideThePauseWindow) {
    auto* tour = EinsteigerTour::zeige(*screen, "tauchgang", steps(1));
    EXPECT_EQ(tour->ecke, "unten_links");
    // The pause is in force as soon as zeige returns, before the tree has settled.
    EXPECT_TRUE(tree.is_paused());
    settle();
    press_button(tour, "weiter");
    EXPECT_FALSE(tree.is_paused());

    // The first half marked the tour as seen; without clearing that, zeige would return null here.
    save->data()["tour"] = engine::Value::object();
    auto* pause_window = screen->add_child<engine::Node>("pause_window");
    // The pause now has two holders. Finishing the tour releases its own hold, and the tree runs
    // again once pause_window lets go as well.
    PauseHalter::halten(*pause_window);
    tour = EinsteigerTour::zeige(*screen, "tauchgang", steps(1));
    settle();
    press_button(tour, "weiter");
    // The pause window still holds it.
    EXPECT_TRUE(tree.is_paused());
    PauseHalter::loslassen(*pause_window);
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(EinsteigerTourTest, EmptyStepListShowsAndRecordsNothing) {
    auto* tour = EinsteigerTour::zeige(*screen, "sammlung", {});
    // The pointer is not used again after this, because the tour is gone once the tree has
    // settled; the reference is asked instead.
    engine::ObjectRef<EinsteigerTour> ref(tour);
    settle();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(EinsteigerTour::schon_gesehen("sammlung"));
    EXPECT_FALSE(EinsteigerTour::laeuft("sammlung"));
}

// Adds the leaderboard service and a tour whose first step asks for the player's name. The base
// constructor has registered the save by the time Bestenliste is created.
struct NameStepTest : EinsteigerTourTest {
    Bestenliste* liste = nullptr;
    NameStepTest() { liste = Registry::set(std::make_unique<Bestenliste>()); }
    EinsteigerTour* name_tour() {
        auto folge = steps(2);
        folge[0].eingabe = true;
        folge[0].mitte = true;
        return EinsteigerTour::zeige(*screen, "hauptmenue", std::move(folge));
    }
};

TEST_F(NameStepTest, NicknameFillsAnEmptyFieldAndTheHintNamesTheService) {
    auto* tour = name_tour();
    settle();
    EXPECT_FALSE(tour->spitzname_hinweis()->is_visible());
    // The sign-in comes while the field is empty, so the nickname fills it and the hint appears.
    liste->anmelden_mit_fenster();  // stand-alone mode: "Kapitaen"
    EXPECT_EQ(tour->eingabe()->text(), liste->spitzname());
    EXPECT_TRUE(tour->spitzname_hinweis()->is_visible());
    EXPECT_NE(tour->spitzname_hinweis()->text().find("UI_TOUR_NAME_SPITZNAME"), std::string::npos);
    EXPECT_EQ(tour->eingabe()->max_length(), 16);
}

TEST_F(NameStepTest, ClearedFieldKeepsTheProfileName) {
    save->data()["profil"] = {{"name", "Mira"}};
    auto* tour = name_tour();
    settle();
    EXPECT_EQ(tour->eingabe()->text(), "Mira");
    // Blanks alone count as an empty entry, so weiter leaves the stored name as it was.
    tour->eingabe()->set_text("   ");
    press_button(tour, "weiter");
    EXPECT_EQ(save->data()["profil"]["name"], "Mira");
}

TEST_F(NameStepTest, TypedNameIsKeptAndStoredAsPlainText) {
    engine::Translations texts(packaged.path());
    // The pointer is set to a local object, so it has to be cleared again before the test ends.
    engine::Translations::set_active(&texts);
    auto* tour = name_tour();
    settle();
    engine::LineEdit* field = tour->eingabe();
    // A text event carries no position, so the field needs the focus first.
    tap(field->global_rect().center());
    auto typed = engine::InputEvent::of(engine::InputEvent::Type::Text);
    // Square brackets, braces and an umlaut must come through unchanged, neither read as markup
    // nor filled in as a placeholder.
    typed.text = "[b]Öl{name}";
    tree.push_input(typed);
    // Signing in after typing shows the hint but does not overwrite the field.
    liste->anmelden_mit_fenster();
    EXPECT_EQ(field->text(), "[b]Öl{name}");
    EXPECT_TRUE(tour->spitzname_hinweis()->is_visible());
    press_button(tour, "weiter");
    EXPECT_EQ(save->data()["profil"]["name"], "[b]Öl{name}");
    engine::Translations::set_active(nullptr);
}

TEST_F(NameStepTest, LongNamesAreCutByCharacters) {
    // These are 17 letters, two bytes each in UTF-8. The limit of 16 removes one letter; counted
    // in bytes it would leave eight.
    save->data()["profil"] = {{"name", "ÄÖÜäöüßÄÖÜäöüßÄÖÜ"}};
    auto* tour = name_tour();
    settle();
    EXPECT_EQ(tour->eingabe()->text(), "ÄÖÜäöüßÄÖÜäöüßÄÖ");
}

TEST_F(NameStepTest, PhoneKeyboardLiftsTheBubble) {
    auto* tour = name_tour();
    // Set before the tree settles, so the bubble is laid out for a phone from the start.
    tour->telefon = true;
    settle();
    const double y = tour->blase()->position().y;
    tap(tour->eingabe()->global_rect().center());
    ASSERT_TRUE(tour->eingabe()->has_focus());
    // The bubble does not jump on the tap itself: after this frame it is still in its old place,
    // and the lift shows in the frames that follow.
    frame(0.2);
    EXPECT_EQ(tour->blase()->position().y, y);
    for (int i = 0; i < 30; ++i)
        frame();
    const auto b = tour->blase()->rect();
    // The lower edge ends at 1080 * 0.46 - 12 = 484.8, in the upper half of the view.
    EXPECT_NEAR(b.end().y, 1080 * 0.46 - 12, 0.5);
    // A press beside the field ends typing and goes no further.
    tap({30, 30});
    EXPECT_FALSE(tour->eingabe()->has_focus());
    frame();
    EXPECT_EQ(tour->blase()->position().y, y);
    EXPECT_EQ(tour->index(), 0);
}

// --- rings and placement ----------------------------------------------------------------

TEST(TourRings, ShapesAndPulse) {
    EXPECT_TRUE(EinsteigerTour::kreise({{0, 0}, {100, 100}}));
    EXPECT_TRUE(EinsteigerTour::kreise({{0, 0}, {180, 150}}));
    // Shape alone does not decide: this square is too large for a circle, while 300 x 100 below is
    // too long. 180 x 150 still passes.
    EXPECT_FALSE(EinsteigerTour::kreise({{0, 0}, {210, 210}}));
    EXPECT_FALSE(EinsteigerTour::kreise({{0, 0}, {300, 100}}));
    // The bright ring of a 100 x 100 target: radius 58 to 62.
    EXPECT_DOUBLE_EQ(50 + EinsteigerTour::ringe(0).back().abstand, 58);
    EXPECT_DOUBLE_EQ(50 + EinsteigerTour::ringe(1).back().abstand, 62);
    const auto full = EinsteigerTour::ringe(1);
    EXPECT_NEAR(full.front().farbe.a, 0.32, 1e-6);
    EXPECT_NEAR(full[5].farbe.a, 0.07, 1e-6);
    EXPECT_EQ(full.size(), 7u);
}

Schritt step(bool mitte = false, std::string platz = "", EinsteigerTour::Ziel auf = {},
             std::string text = "") {
    Schritt s;
    s.mitte = mitte;
    s.platz = std::move(platz);
    s.auf = std::move(auf);
    s.text = std::move(text);
    return s;
}

// Builds a tour without showing it. at() asks for the corner of a 620 x 200 bubble, where f is the
// room kept for the mascot on its left.
struct PlacementTest : KitFixture {
    std::unique_ptr<EinsteigerTour> tour;
    void make(Schritt s, const std::string& ecke = "") {
        tour = std::make_unique<EinsteigerTour>("x", std::vector<Schritt>{std::move(s)});
        tour->ecke = ecke;
    }
    Vec2 at(Vec2 view = {1920, 1080}, double f = 236) {
        return tour->platz_fuer(view, {620, 200}, f).blase;
    }
};

TEST_F(PlacementTest, FixedPlaces) {
    make(step());
    // Bottom right with a margin of 24: 1920 - 620 - 24 = 1276 and 1080 - 200 - 24 = 856.
    EXPECT_EQ(at(), (Vec2{1276, 856}));
    make(step(true));
    // Mascot and bubble are centred as one block: (1920 - 236 - 620) / 2 = 532, plus 236 for the
    // mascot gives 768.
    EXPECT_EQ(at(), (Vec2{768, 440}));
    make(step(false, "links_mitte"));
    // On the left the bubble starts after the margin and the mascot, 24 + 236 = 260. With no
    // mascot, as tested below, 24 remains.
    EXPECT_EQ(at(), (Vec2{260, 440}));
    make(step(false, "links_unten"));
    EXPECT_EQ(at(), (Vec2{260, 786}));
    make(step(false, "links_mitte"));
    EXPECT_EQ(at({1920, 1080}, 0), (Vec2{24, 440}));
    make(step(), "unten_links");
    EXPECT_EQ(at(), (Vec2{260, 856}));
}

TEST_F(PlacementTest, BubbleAvoidsItsTarget) {
    // The usual bottom right bubble covers 1276 to 1896 by 856 to 1056 and would hide this target,
    // so it moves to the top right.
    make(step(false, "", EinsteigerTour::rechteck({{1500, 900}, {200, 100}})));
    EXPECT_EQ(at(), (Vec2{1276, 24}));
    // A tall target reaches the top too: bottom left.
    make(step(false, "", EinsteigerTour::rechteck({{1500, 100}, {200, 900}})));
    EXPECT_EQ(at(), (Vec2{260, 856}));
}

TEST_F(PlacementTest, CornerRuleTakesTheLeastOverlap) {
    // At the bottom left the bubble starts at x = 260 and the target reaches x = 300, so they
    // overlap. The top left is free and wins.
    make(step(false, "", EinsteigerTour::rechteck({{100, 900}, {200, 100}})), "unten_links");
    EXPECT_EQ(at(), (Vec2{260, 24}));
    // Overlapping every candidate alike: the first stays.
    make(step(false, "", EinsteigerTour::rechteck({{0, 0}, {1920, 1080}})), "unten_links");
    EXPECT_EQ(at(), (Vec2{260, 856}));
    // A corner set on the tour outranks the step's wish to be centred, which would have given 768,
    // 440.
    make(step(true, "", EinsteigerTour::rechteck({{1500, 900}, {200, 100}})), "unten_links");
    EXPECT_EQ(at(), (Vec2{260, 856}));
}

TEST_F(PlacementTest, BubbleWidthAndMascotInTheTree) {
    EXPECT_EQ(EinsteigerTour::blasen_breite(1000), 500);
    // Half of 1400 would be 700, but the width stops at 620; at 1000 the half, 500, is used.
    EXPECT_EQ(EinsteigerTour::blasen_breite(1400), 620);
    picture("ui_erklaerfisch", 190, 132);
    gui.set_window_size({1400, 1080});
    engine::Control* screen = add<engine::Control>("screen");
    auto* t = EinsteigerTour::zeige(*screen, "futtershop", {step(false, "", {}, "A")});
    settle();
    EXPECT_EQ(t->blase()->size().x, 620);
    ASSERT_NE(t->fisch(), nullptr);
    EXPECT_NEAR(t->fisch()->position().x, t->blase()->position().x - 236, 1e-9);
    tree.root()->remove_child(screen);
}

TEST_F(PlacementTest, TargetIsClippedInsideTheView) {
    engine::Control* screen = add<engine::Control>("screen");
    auto* t = EinsteigerTour::zeige(
        *screen, "sammlung",
        {step(false, "", EinsteigerTour::rechteck({{-50, 1000}, {200, 200}}))});
    settle();
    // The target spans x from -50 to 150 and y from 1000 to 1200. Kept 4 inside the view it
    // becomes 4 to 150 and 1000 to 1076, so 146 x 76.
    EXPECT_EQ(*t->loch(), (Rect2{{4, 1000}, {146, 76}}));
    tree.root()->remove_child(screen);
}

}  // namespace
}  // namespace glimmaro::test
