// The road into a dive through its preparation, in the real game headless:
// the level map opens the preparation of a site, the player buys and chooses
// a lens, sets a food kind aside and dives; the dive takes one item of that
// kind, clears the reservation and widens its viewfinder by the lens. With
// no food left the preparation offers a video, which on the desktop pays
// and sets a small food aside at once.

#include <gtest/gtest.h>

#include "SpielTest.h"

#include "content/ContentDB.h"
#include "core/GameStartup.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "core/UiBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/io/Files.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/world/DiveScene.h"
#include "support/TestPaths.h"
#include "ui/EinsteigerTour.h"
#include "ui/dive/HUD.h"
#include "ui/maps/LevelMap.h"
#include "ui/maps/Objektive.h"
#include "ui/maps/Tauchvorbereitung.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro {
namespace {

using engine::Value;

class VorbereitungsWegTest : public test::SpielTest {
protected:
    void SetUp() override {
        test::SpielTest::SetUp();
        if (IsSkipped())
            return;
        Registry::get<UiBoot>()->gui().set_window_size({1920, 1080});
        state = Registry::get<GameState>();
        router = Registry::get<SceneRouter>();
        // A returning player: no first-visit tour lies over the screens.
        Value& touren = Registry::get<SaveSystem>()->data()[EinsteigerTour::FELD];
        for (const char* id : EinsteigerTour::ALLE)
            touren[id] = true;
        frame();
    }

    // Not drawn: nothing here looks at the picture.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            GameStartup::frame(kDt);
            tree.step(kDt);
        }
    }
    void tap(const engine::Control* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->is_visible_in_tree());
        const engine::Vec2 at = c->global_rect().center();
        tree.push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
        tree.push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
        frame();
    }
    // The level map of the coral reef with the preparation of its first site open.
    Tauchvorbereitung* vorbereitung_oeffnen() {
        router->go_to_level_map("korallenriff");
        frame(3);
        auto* karte = dynamic_cast<LevelMap*>(tree.current_screen());
        if (!karte)
            return nullptr;
        tap(karte->knoten(1));
        frame(3);
        return dynamic_cast<Tauchvorbereitung*>(karte->find_child("Tauchvorbereitung", false));
    }
    engine::Control* futterknopf(Tauchvorbereitung* w, const char* art) {
        engine::Node* reihe = w->teil(std::string("futter_") + art);
        return reihe ? dynamic_cast<engine::Control*>(reihe->find_child("knopf")) : nullptr;
    }

    GameState* state = nullptr;
    SceneRouter* router = nullptr;
};

TEST_F(VorbereitungsWegTest, BuyALensSetFoodAsideAndDiveWithBoth) {
    state->add_shells(1000);
    state->add_booster(2, -1.0, GameState::BOOSTER_PRO);
    Tauchvorbereitung* w = vorbereitung_oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->world->id, "korallenriff_1");

    tap(w->teil("objektiv_weitwinkel"));
    EXPECT_EQ(state->shells(), 200);
    EXPECT_TRUE(Objektive::besitzt("weitwinkel"));
    EXPECT_EQ(Objektive::gewaehlt(), "weitwinkel");

    tap(futterknopf(w, "pro"));
    EXPECT_EQ(state->booster_vorgemerkt, "pro");

    tap(w->teil("abtauchen"));
    auto* dive = dynamic_cast<DiveScene*>(tree.current_screen());
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(state->current_world_id, "korallenriff_1");
    EXPECT_EQ(state->booster(GameState::BOOSTER_PRO), 1);
    EXPECT_EQ(state->booster_vorgemerkt, "");
    EXPECT_EQ(dive->futter_art(), "pro");
    EXPECT_DOUBLE_EQ(dive->booster(), state->booster_faktor(GameState::BOOSTER_PRO));
    double bonus = -1;
    for (const auto& o : Objektive::alle())
        bonus = o.id == "weitwinkel" ? o.bonus : bonus;
    EXPECT_GT(bonus, 0.0);
    EXPECT_DOUBLE_EQ(dive->hud()->lens_bonus, bonus);
}

TEST_F(VorbereitungsWegTest, WithoutFoodAVideoOnTheDesktopPaysAndSetsSmallFoodAside) {
    ASSERT_EQ(state->booster(GameState::BOOSTER_KLEIN), 0);
    state->booster_vorgemerkt = "super";
    Tauchvorbereitung* w = vorbereitung_oeffnen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(state->booster_vorgemerkt, "");
    auto* angebot = dynamic_cast<VideoAngebot*>(w->teil("angebot"));
    ASSERT_NE(angebot, nullptr);
    ASSERT_TRUE(angebot->bietet_an());

    tap(angebot->knopf());
    EXPECT_EQ(state->booster(GameState::BOOSTER_KLEIN), 1);
    EXPECT_EQ(state->booster_vorgemerkt, GameState::BOOSTER_KLEIN);
    // The next frame's rebuild shows the new food already set aside.
    frame();
    auto* knopf = dynamic_cast<engine::Button*>(futterknopf(w, "klein"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->get_meta("vorgemerkt"), true);
    EXPECT_EQ(w->teil("angebot"), nullptr);

    tap(w->teil("abtauchen"));
    auto* dive = dynamic_cast<DiveScene*>(tree.current_screen());
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(dive->futter_art(), GameState::BOOSTER_KLEIN);
    EXPECT_EQ(state->booster(GameState::BOOSTER_KLEIN), 0);
}

}  // namespace
}  // namespace glimmaro
