/*
 * Drives the codex screen the way a player reaches it: the router is asked for a tab, a frame
 * runs, and the tests tap buttons and look at the views, tools and badge plates that result. The
 * fixture first builds a small world with four dive badges and registers the router that oeffne
 * goes through. The plate test moves the world's clock and the frames forward together. Tours are
 * marked as seen beforehand, and the tour test takes that mark away again.
 */
#include "ui/collection/CodexScreen.h"

#include <gtest/gtest.h>

#include "SammlungFixture.h"
#include "core/SceneRouter.h"
#include "engine/gui/Button.h"
#include "engine/gui/PanelContainer.h"
#include "progression/Erfolge.h"
#include "ui/EinsteigerTour.h"
#include "ui/collection/ArtenAnsicht.h"
#include "ui/collection/ErfolgeAnsicht.h"
#include "ui/collection/RiffAnsicht.h"

namespace glimmaro::test {
namespace {

using engine::Value;

Value tauch(const std::string& id, int ziel) {
    return Value{{"id", id}, {"art", "tauchgaenge"}, {"ziel", ziel}};
}

struct CodexScreenTest : SammlungFixture {
    SceneRouter* router = nullptr;

    CodexScreenTest() {
        kleine_welt();
        // The ids carry their goals: after three dives t1, t2 and t3 are reached while t9 stays
        // open.
        abzeichen(Value::array({tauch("t1", 1), tauch("t2", 2), tauch("t3", 3), tauch("t9", 9)}));
        laden();
        router = Registry::set(std::make_unique<SceneRouter>(&tree));
        // Tours would cover the screen; most tests look past them.
        welt.daten()[EinsteigerTour::FELD] = Value{{CodexScreen::TOUR_ID, true}};
    }
    // The memo is reached through a static call and so outlives the screen; clearing it keeps one
    // test's entries out of the next.
    ~CodexScreenTest() override { ArtenAnsicht::hoehen_memo().clear(); }

    // Yields null when the router ended on another kind of screen. The default arguments stand for
    // a plain opening: species tab, no return action.
    CodexScreen* oeffne(const std::string& reiter = "arten", SceneRouter::Action zurueck = {}) {
        router->go_to_codex(reiter, std::move(zurueck));
        frame();
        return dynamic_cast<CodexScreen*>(tree.current_screen());
    }
    int plaketten(const CodexScreen* s) {
        int n = 0;
        // A plate on its way out can still be a child of the screen, so those queued for deletion
        // are not counted.
        for (engine::Node* k : s->children())
            n += k->name() == "plakette" && !k->is_queued_for_deletion();
        return n;
    }
};

TEST_F(CodexScreenTest, OpensTheRoutersTabAndMakesOtherViewsOnlyWhenTheirTabIsPressed) {
    auto* s = oeffne("erfolge");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->offener_reiter(), "erfolge");
    // The opening uses up the requested tab: the router is back at "arten" although the badges tab
    // is showing.
    EXPECT_EQ(router->codex_reiter(), "arten");
    EXPECT_NE(dynamic_cast<ErfolgeAnsicht*>(s->ansicht("erfolge")), nullptr);
    EXPECT_EQ(s->ansicht("arten"), nullptr);
    EXPECT_EQ(s->werkzeug_kasten()->child_count(), 1);

    tippe(s->reiter_knopf("arten"));
    EXPECT_NE(dynamic_cast<ArtenAnsicht*>(s->ansicht("arten")), nullptr);
    // The species tools join after the badges filter; only the open tab's show.
    ASSERT_EQ(s->werkzeug_kasten()->child_count(), 3);
    // Indexes follow the order in which the tabs were first opened: 0 is the badges filter, 1 and
    // 2 belong to the species tab, and 3 exists once the reef tab has been pressed.
    const auto werkzeug = [s](int i) {
        return dynamic_cast<engine::Button*>(s->werkzeug_kasten()->child(i));
    };
    EXPECT_FALSE(werkzeug(0)->is_visible());
    EXPECT_TRUE(werkzeug(1)->is_visible());
    EXPECT_TRUE(werkzeug(2)->is_visible());
    EXPECT_FALSE(s->ansicht("erfolge")->is_visible());

    tippe(s->reiter_knopf("riff"));
    EXPECT_NE(dynamic_cast<RiffAnsicht*>(s->ansicht("riff")), nullptr);
    EXPECT_EQ(s->werkzeug_kasten()->child_count(), 4);
    EXPECT_TRUE(werkzeug(3)->is_visible());
    EXPECT_FALSE(werkzeug(1)->is_visible());
}

TEST_F(CodexScreenTest, AnUnknownTabShowsASpeciesViewOfItsOwnWithNoTabActive) {
    auto* s = oeffne("quatsch");
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<ArtenAnsicht*>(s->ansicht("quatsch")), nullptr);
    // The active tab is told by its font colour alone, so a change of theme colours has to be
    // followed here.
    const auto aktiv = [](engine::Button* b) {
        return b->theme_color("font_color") == UiTheme::DEEP;
    };
    for (const char* id : {"arten", "erfolge", "riff"})
        EXPECT_FALSE(aktiv(s->reiter_knopf(id))) << id;
    tippe(s->reiter_knopf("arten"));
    EXPECT_TRUE(aktiv(s->reiter_knopf("arten")));
}

TEST_F(CodexScreenTest, CloseRunsTheReturnActionOnceThenTheMainMenu) {
    int zurueck = 0;
    auto* s = oeffne("erfolge", [&] { ++zurueck; });
    tippe(s->schliess_knopf());
    EXPECT_EQ(zurueck, 1);
    EXPECT_FALSE(router->has_codex_zurueck());

    s = oeffne();
    // Read after the screen has opened, so that the one change counted below is the close
    // button's.
    const int vorher = router->changes();
    tippe(s->schliess_knopf());
    EXPECT_EQ(zurueck, 1);
    EXPECT_EQ(router->changes(), vorher + 1);
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
}

TEST_F(CodexScreenTest, NewBadgesGetPlatesOneAfterAnotherAndAreCelebratedOnce) {
    tauchgaenge(3);
    auto* s = oeffne();
    ASSERT_EQ(s->neue_abzeichen().size(), 3u);
    // The ids are stored as celebrated on opening, before the first plate has appeared.
    EXPECT_EQ(welt.daten()[Erfolge::GEFEIERT], Value::array({"t1", "t2", "t3"}));
    // Moves clock and frame by the same 0.05 s until the given number of seconds after kStart, so
    // both ways of measuring time agree.
    const auto bis = [&](double sekunden) {
        while (welt.clock.unix_time() < SpielWelt::kStart + sekunden) {
            welt.clock.advance(0.05);
            frame(0.05);
        }
    };
    // Time may already have passed since kStart, so the marks below count from this moment.
    const double start = welt.clock.unix_time() - SpielWelt::kStart;
    bis(start + 0.3);
    EXPECT_EQ(plaketten(s), 0);
    bis(start + 0.4);
    EXPECT_EQ(plaketten(s), 1);
    bis(start + 2.0);
    EXPECT_EQ(plaketten(s), 2);  // the first still showing, the second on top
    bis(start + 3.6);
    EXPECT_EQ(plaketten(s), 2);  // the first has faded out, the third came
    bis(start + 7.0);
    EXPECT_EQ(plaketten(s), 0);

    auto* wieder = oeffne();
    EXPECT_TRUE(wieder->neue_abzeichen().empty());
}

TEST_F(CodexScreenTest, TheTourHasFiveStepsOnTheSpeciesTabAndFourOnTheBadgesTab) {
    welt.daten().erase(EinsteigerTour::FELD);
    auto* s = oeffne("erfolge");
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_NE(s->tour(), nullptr);
    EXPECT_EQ(s->tour()->anzahl(), 4);

    // Erased again so that the second opening finds no tour marked as seen, whatever the first one
    // stored.
    welt.daten().erase(EinsteigerTour::FELD);
    s = oeffne("arten");
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_NE(s->tour(), nullptr);
    EXPECT_EQ(s->tour()->anzahl(), 5);
}

TEST_F(CodexScreenTest, TabButtonsAreEquallyWideOnAWideWindow) {
    auto* s = oeffne();
    const double breite = s->reiter_knopf("arten")->size().x;
    EXPECT_EQ(s->reiter_knopf("erfolge")->size().x, breite);
    EXPECT_EQ(s->reiter_knopf("riff")->size().x, breite);
}

}  // namespace
}  // namespace glimmaro::test
