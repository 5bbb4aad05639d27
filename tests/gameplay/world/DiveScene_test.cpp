/*
 * Plays whole dives through the started game, without drawing, and checks how the scene, router,
 * game state, signals and save file work together. Each test begins a dive through the router,
 * acts on the scene or emits the signals its controls would send, and advances frames by hand.
 * Many results arrive one step later, because screens and windows are exchanged at the end of a
 * frame, so the step() calls between checks are part of what is tested. The last test books a
 * finished dive directly, without any scene.
 */
#include "gameplay/world/DiveScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/EventBus.h"
#include "core/GameStartup.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/Os.h"
#include "engine/render/Camera2D.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/SpawnDirector.h"
#include "gameplay/world/DiveWorld.h"
#include "gameplay/world/TauchEnde.h"
#include "progression/FotoAlbum.h"
#include "support/TestPaths.h"
#include "ui/PauseHalter.h"
#include "ui/TauchPause.h"
#include "ui/dive/HUD.h"

namespace glimmaro {
namespace {

using engine::Value;

constexpr double kDt = 1.0 / 60.0;
constexpr const char* kLevel = "korallenriff_1";

// The started game, headless and without drawing, on the packaged content.
class DiveSceneTest : public ::testing::Test {
protected:
    // The data and user folders are set before the start, so the game reads the packaged content
    // and saves into the temporary folder. The address variable is overridden with no value, so
    // the surrounding environment can't change the remote values. The services are fetched only
    // afterwards, because the start registers them.
    void SetUp() override {
        engine::DataRoots::set_packaged(test::data_dir());
        engine::DataRoots::set_user(user.path());
        os.set_env_override(RemoteValues::kAddressVariable, std::nullopt);
        ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
        state = Registry::get<GameState>();
        router = Registry::get<SceneRouter>();
        bus = Registry::get<EventBus>();
        // A returning player: the first-dive tour would pause these dives.
        Registry::get<SaveSystem>()->data()["tour"] = Value{{"tauchgang", true}};
        // Records the result and also whether the tree was paused at that very moment, which could
        // not be found out afterwards.
        bus->dive_finished.connect([this](const Value& r) {
            finished.push_back(r);
            paused_at_finish = tree.is_paused();
        });
    }
    // The screen is dropped and flushed out while the services still exist, and only then are they
    // stopped.
    void TearDown() override {
        tree.change_screen(nullptr);
        tree.flush();
        GameStartup::stop();
    }

    // Runs one game frame in the order the tests rely on: the services first, then the tree. A
    // large dt lets a single frame stand for a long time.
    void step(int frames = 1, double dt = kDt) {
        for (int i = 0; i < frames; ++i) {
            GameStartup::frame(dt);
            tree.step(dt);
        }
    }
    // The router changes the screen during the step, so the dive exists only after it. Returns
    // null if another screen came up, such as after a failed start.
    DiveScene* start(const std::string& level = kLevel) {
        router->start_dive(level);
        step();
        return dynamic_cast<DiveScene*>(tree.current_screen());
    }
    std::string screen_id() const {
        // The screens carry their id as their name.
        return tree.current_screen() ? tree.current_screen()->name() : "";
    }
    static std::string last_card(const DiveScene& d) {
        const auto& cards = d.hud()->karten();
        return cards.empty() ? "" : cards.back().titel;
    }
    // The director's fish are placed from a fresh seed every dive, so any of
    // them may swim into the viewfinder: take them out and stop new ones.
    void empty_water(DiveScene& d) {
        // Processing stops first, otherwise the director could refill the water on the next step.
        d.director()->set_process(false);
        for (engine::Node* n : tree.get_nodes_in_group("fish"))
            n->parent()->remove_child(n);
    }
    // A fish of the level's first species, alone in the water, held in the
    // middle of the viewfinder.
    Fish* fish_in_frame(DiveScene& d) {
        empty_water(d);
        const auto species = Registry::get<ContentDB>()->fish("clownfisch");
        auto fish = std::make_unique<Fish>();
        fish->setup(species, d.bounds(), 1.0, rng);
        // Without physics the fish does not swim off. The camera can still move, so tests that
        // take several shots set its position again before each one.
        fish->set_physics_process(false);
        Fish* f = d.welt()->layer("spieler")->add_child(std::move(fish));
        f->set_position(d._frame_to_world(d.hud()->frame_rect()).center());
        return f;
    }

    test::TempDir user;
    engine::Os os{std::vector<std::string>{"--headless"}};
    engine::SceneTree tree;
    engine::AudioMixer mixer;
    engine::Rng rng{7};
    GameState* state = nullptr;
    SceneRouter* router = nullptr;
    EventBus* bus = nullptr;
    std::vector<Value> finished;
    // Starts as true, so a test that expects false also fails if the end was never reported.
    bool paused_at_finish = true;
};

TEST_F(DiveSceneTest, BuildsTheDiveInOrderAndStartsIt) {
    struct Case {
        std::int64_t camera_level;
        int film;
    };
    std::vector<std::string> started;
    bus->dive_started.connect([&](const std::string& id) { started.push_back(id); });
    // The film grows by two for each camera level above the first: 10, 12, and 10 + 3 * 2 = 16 for
    // level 4. The level is written before the dive starts, because the scene takes its film from
    // it then.
    for (const Case c : {Case{1, 10}, Case{2, 12}, Case{4, 16}}) {
        SCOPED_TRACE(c.camera_level);
        state->daten()["equipment"]["camera_level"] = c.camera_level;
        started.clear();
        DiveScene* dive = start();
        ASSERT_NE(dive, nullptr);
        EXPECT_EQ(dive->name(), "dive_world");
        EXPECT_TRUE(dive->dive_active());
        EXPECT_EQ(started, std::vector<std::string>{kLevel});
        EXPECT_EQ(dive->film_uebrig(), c.film);
        EXPECT_EQ(dive->film_gesamt(), c.film);
        EXPECT_EQ(dive->hud()->camera_level, c.camera_level);
        // Still the full tank, although start() has already made one step: that step builds the
        // dive and uses no air.
        EXPECT_EQ(dive->oxygen(), dive->world()->dive_seconds);
        ASSERT_NE(dive->diver(), nullptr);
        EXPECT_TRUE(dive->diver()->is_in_group("diver"));
        EXPECT_TRUE(dive->camera()->is_current());
        EXPECT_GT(dive->director()->alive(), 0);
        // The board: the level's three missions first, in their order.
        ASSERT_GE(dive->tafel().size(), 3u);
        EXPECT_EQ(dive->tafel()[0]["id"], "korallenriff_1_auftrag_1");
        for (const auto& m : dive->tafel())
            if (m.contains("tafel")) {
                EXPECT_TRUE(MissionTracker::gebietsgebunden(m));
            }
        // Each round leaves the dive, so the next one is built afresh with its own camera level.
        router->go_to_main_menu();
        step();
    }
}

TEST_F(DiveSceneTest, FoodIsRedeemedOnlyWhenTheStockHoldsIt) {
    // The food is set aside but the stock holds none, so the dive has to run with the neutral
    // factor 1.0 and no food name.
    state->booster_vorgemerkt = "pro";
    DiveScene* dive = start();
    EXPECT_DOUBLE_EQ(dive->booster(), 1.0);
    EXPECT_EQ(dive->futter_art(), "");
    EXPECT_EQ(dive->director()->booster, 1.0);
    router->go_to_main_menu();
    step();

    state->add_booster(1, -1.0, "pro");
    // The stock is read after adding, so the check below is about exactly one portion, whatever
    // was there before.
    const std::int64_t stock = state->booster("pro");
    state->booster_vorgemerkt = "pro";
    dive = start();
    EXPECT_DOUBLE_EQ(dive->booster(), state->booster_faktor("pro"));
    EXPECT_EQ(dive->futter_art(), "pro");
    EXPECT_EQ(dive->director()->booster, dive->booster());
    EXPECT_EQ(state->booster("pro"), stock - 1);
    // Cleared on redeeming, otherwise the next dive would try to use the same food again.
    EXPECT_EQ(state->booster_vorgemerkt, "");
    ASSERT_FALSE(dive->hud()->karten().empty());
    EXPECT_EQ(dive->hud()->karten().front().titel,
              engine::tr("UI_BOOSTER_ACTIVE", {{"faktor", engine::tr("UI_FUTTER_STAERKE_PRO")}}));
}

TEST_F(DiveSceneTest, AnUnknownLevelGoesBackToTheMenuAndLeavesTheFoodSetAside) {
    state->booster_vorgemerkt = "klein";
    int started = 0;
    bus->dive_started.connect([&](const std::string&) { ++started; });
    engine::LogCapture log;
    router->start_dive("gibt_es_nicht");
    // Two steps: one for the attempt to build the dive and one for the way back to the menu.
    step(2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Unbekannte Welt 'gibt_es_nicht'"));
    EXPECT_EQ(screen_id(), "main_menu");
    EXPECT_EQ(started, 0);
    // The food stays set aside, because a dive that never started must not use it up.
    EXPECT_EQ(state->booster_vorgemerkt, "klein");
}

TEST_F(DiveSceneTest, OxygenRunsOnlyWhileTheGameRunsAndItsEndEndsTheDiveOnce) {
    DiveScene* dive = start();
    const double full = dive->world()->dive_seconds;
    std::vector<double> seen;
    bus->oxygen_changed.connect([&](double now, double max) {
        seen.push_back(now);
        EXPECT_EQ(max, full);
    });
    step(30);
    // Thirty frames of 1/60 second take half a second of air. There is one signal per frame, so
    // the HUD follows without asking.
    EXPECT_NEAR(dive->oxygen(), full - 30 * kDt, 1e-6);
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_NEAR(dive->hud()->oxygen_ratio(), dive->oxygen() / full, 1e-9);

    dive->pausieren();
    ASSERT_NE(dive->pause_window(), nullptr);
    EXPECT_FALSE(dive->pause_window()->frage);
    EXPECT_TRUE(tree.is_paused());
    const double held = dive->oxygen();
    // A full second of frames goes by under the pause and the air must be exactly the same, not
    // just close.
    step(60);
    EXPECT_EQ(dive->oxygen(), held);
    dive->pause_window()->weiter.emit();
    // The pause is lifted at once, but the window itself is gone only after the next step.
    EXPECT_FALSE(tree.is_paused());
    step();
    EXPECT_EQ(dive->pause_window(), nullptr);

    // One long frame empties the tank; the router frees the dive at its end.
    const engine::ObjectRef<DiveScene> ended(dive);
    step(1, full);
    EXPECT_FALSE(ended);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["world_id"], kLevel);
    step();
    EXPECT_EQ(screen_id(), "dive_result");
    // The result screen reads its data from the router, which must hold the same record that the
    // signal carried.
    EXPECT_EQ(router->last_dive_result(), finished[0]);
}

TEST_F(DiveSceneTest, SurfaceQuestionShowsTheShotsLeftAndLiftsThePauseBeforeTheEnd) {
    DiveScene* dive = start();
    dive->hud()->surface_requested.emit();
    TauchPause* window = dive->pause_window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->frage);
    EXPECT_EQ(window->film, 10);
    EXPECT_TRUE(tree.is_paused());
    // A second request or a focus report while it is open changes nothing.
    dive->hud()->surface_requested.emit();
    dive->pausieren();
    EXPECT_EQ(dive->pause_window(), window);
    // One holder, not three. With more, closing the window once would leave the tree paused.
    EXPECT_EQ(PauseHalter::anzahl(tree), 1);

    window->auftauchen_knopf()->pressed.emit();
    ASSERT_EQ(finished.size(), 1u);
    // The pause has to be gone before dive_finished is sent, so that listeners meet a running
    // tree.
    EXPECT_FALSE(paused_at_finish);
    EXPECT_FALSE(tree.is_paused());
    // Later calls of the end do nothing.
    dive->_finish_dive();
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(DiveSceneTest, LeavingTheAppPausesOnlyOnAPhone) {
    DiveScene* dive = start();
    // On a desktop losing the focus must not open the window, since players often switch to other
    // programs.
    tree.notify(engine::AppNotification::FocusOut);
    step();
    EXPECT_EQ(dive->pause_window(), nullptr);
    EXPECT_FALSE(tree.is_paused());

    // Makes the scene behave as on a phone, so the test does not depend on the platform it runs
    // on.
    dive->mobil = true;
    tree.notify(engine::AppNotification::Paused);
    EXPECT_EQ(dive->pause_window(), nullptr);  // at the end of that frame
    step();
    ASSERT_NE(dive->pause_window(), nullptr);
    TauchPause* window = dive->pause_window();
    // Coming back does not close the window, and another loss of focus does not replace it. The
    // player has to continue by hand.
    tree.notify(engine::AppNotification::Resumed);
    tree.notify(engine::AppNotification::FocusOut);
    step(10);
    EXPECT_EQ(dive->pause_window(), window);
    EXPECT_TRUE(tree.is_paused());
    // Leaving the dive under the window lifts the pause.
    router->go_to_main_menu();
    step();
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(DiveSceneTest, RareArrivalsAreSightedAndAPhantomBringsItsMusic) {
    DiveScene* dive = start();
    auto* audio = Registry::get<AudioDirector>();
    const std::string biome_music = "biom_" + dive->world()->biome;
    EXPECT_EQ(audio->musik_name(), biome_music);
    // Puts a fish in the water and sends the arrival signal itself. No frame runs after start(),
    // so the director can't add arrivals of its own in between.
    auto arrive = [&](const std::string& id) {
        auto fish = std::make_unique<Fish>();
        fish->setup(Registry::get<ContentDB>()->fish(id), dive->bounds(), 1.0, rng);
        Fish* f = dive->welt()->layer("spieler")->add_child(std::move(fish));
        bus->fish_spawned.emit(f);
        return f;
    };
    arrive("clownfisch");
    EXPECT_FALSE(state->has_sighted("clownfisch"));  // common species are never sighted
    arrive("anglerfisch");
    EXPECT_TRUE(state->has_sighted("anglerfisch"));
    EXPECT_EQ(state->sighting_world("anglerfisch"), kLevel);
    // A rare fish is noted as sighted but leaves the music alone; only a phantom changes it.
    EXPECT_EQ(audio->musik_name(), biome_music);

    // The level's phantom and a season's: the music waits for the last to go.
    Fish* phantom = arrive("perlmutt_manta");
    EXPECT_EQ(audio->musik_name(), "phantom");
    Fish* second = arrive("goldene_muraene");
    // One phantom leaves while another is still there, so switching back on the first departure
    // would be too early.
    bus->fish_despawned.emit(phantom);
    EXPECT_EQ(audio->musik_name(), "phantom");
    bus->fish_despawned.emit(second);
    EXPECT_EQ(audio->musik_name(), biome_music);
}

TEST_F(DiveSceneTest, AShotOfEmptyWaterCostsNoFilm) {
    DiveScene* dive = start();
    empty_water(*dive);
    dive->_on_shutter();
    EXPECT_EQ(dive->film_uebrig(), 10);
    EXPECT_TRUE(dive->photos().empty());
    EXPECT_EQ(last_card(*dive), engine::tr("UI_TOAST_NOTHING"));
}

TEST_F(DiveSceneTest, EveryShotIsBookedAndTheLastEndsTheDiveLaterEvenUnderThePause) {
    DiveScene* dive = start();
    std::vector<Value> taken;
    bus->photo_taken.connect([&](const Value& p) { taken.push_back(p); });
    Fish* fish = fish_in_frame(*dive);
    for (int shot = 1; shot <= 10; ++shot) {
        // The step after the last shot may have moved the camera, so the fish is put back into the
        // middle of the frame.
        fish->set_position(dive->_frame_to_world(dive->hud()->frame_rect()).center());
        dive->_on_shutter();
        ASSERT_EQ(dive->film_uebrig(), 10 - shot) << "shot " << shot;
        step();
    }
    ASSERT_EQ(taken.size(), 10u);
    EXPECT_EQ(dive->photos().size(), 10u);
    std::int64_t sum = 0;
    for (const auto& p : taken)
        sum += p["total_points"].get<std::int64_t>();
    EXPECT_EQ(dive->total_points(), sum);
    EXPECT_EQ(dive->hud()->points(), sum);
    // Ten photos of one species still make a single discovery, and only the first photo carries
    // first_time.
    EXPECT_EQ(dive->newly_discovered(), std::vector<std::string>{"clownfisch"});
    for (const auto& p : taken) {
        ASSERT_EQ(p["entries"].size(), 1u);
        EXPECT_EQ(p["entries"][0]["fish_id"], "clownfisch");
    }
    EXPECT_TRUE(taken[0]["entries"][0]["first_time"].get<bool>());
    EXPECT_FALSE(taken[1]["entries"][0]["first_time"].get<bool>());
    // Picture names count from 1, so the shot at index 9 belongs to name 10.
    EXPECT_EQ(taken[0]["bild"], FotoAlbum::tauchgang_foto(1));
    EXPECT_EQ(taken[9]["bild"], FotoAlbum::tauchgang_foto(10));
    // The species mission was paid once, with its card.
    ASSERT_GE(dive->completed_missions().size(), 1u);
    EXPECT_EQ(dive->completed_missions()[0]["id"], "korallenriff_1_auftrag_1");

    // An eleventh press only reports the empty film.
    dive->_on_shutter();
    EXPECT_EQ(last_card(*dive), engine::tr("UI_TOAST_FILM_LEER"));
    EXPECT_EQ(dive->photos().size(), 10u);

    // The end comes 2.2 s after the last shot, beneath an open pause window.
    dive->pausieren();
    ASSERT_TRUE(tree.is_paused());
    // With the step after the last shot this makes 121 frames, or 2.02 seconds, just short of the
    // 2.2. The next 20 bring it to 2.35 seconds.
    step(120);
    EXPECT_TRUE(dive->dive_active());
    EXPECT_TRUE(finished.empty());
    step(20);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["photos"].size(), 10u);
    EXPECT_EQ(finished[0]["points"], sum);
    step();
    EXPECT_EQ(screen_id(), "dive_result");
    // The window was still open when the dive ended, so its pause has to be taken away with it.
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(DiveSceneTest, SurfacingAfterTheLastShotEndsAtOnceAndTheTimerDoesNothing) {
    DiveScene* dive = start();
    Fish* fish = fish_in_frame(*dive);
    for (int shot = 1; shot <= 10; ++shot) {
        fish->set_position(dive->_frame_to_world(dive->hud()->frame_rect()).center());
        dive->_on_shutter();
        step();
    }
    ASSERT_EQ(dive->film_uebrig(), 0);
    dive->hud()->surface_requested.emit();  // no film: no question
    EXPECT_EQ(dive->pause_window(), nullptr);
    ASSERT_EQ(finished.size(), 1u);
    // 200 frames are 3.3 seconds, well past the 2.2 of the timer, which must find the dive already
    // over and not report it again.
    step(200);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(DiveSceneTest, TheFrameLogNeedsSixHundredFrames) {
    const auto log_file = engine::user_path(DiveScene::LOG_DATEI);
    start();
    // Together with the step in start() this makes 599 frames before leaving.
    step(598);
    router->go_to_main_menu();
    step();
    EXPECT_FALSE(std::filesystem::exists(log_file));

    start();
    step(620);
    router->go_to_main_menu();
    step();
    const auto text = engine::read_text(log_file);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(std::string("  ") + kLevel + "  "), std::string::npos) << *text;
    EXPECT_NE(text->find(" Bilder · Mittel "), std::string::npos);
    // A single line break shows that only the second dive wrote a record and the short one left
    // nothing behind.
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 1);
}

TEST_F(DiveSceneTest, TheEndOfADiveBooksStarsLevelStepsAndUnlocking) {
    const ContentDB* content = Registry::get<ContentDB>();
    const auto first = content->world(kLevel);
    const auto levels = state->biome_worlds(first->biome);
    ASSERT_GE(levels.size(), 2u);
    // Must be locked at the start, otherwise the unlocking below would prove nothing.
    ASSERT_FALSE(state->is_world_unlocked(levels[1]->id));

    TauchEnde::Tauchgang t;
    t.world = first;
    // Far beyond what the level asks for, so one booking reaches all three stars and several level
    // steps.
    t.points = 2000000;
    t.futter_art = "super";
    const Value record = TauchEnde::buchen(t);
    EXPECT_EQ(record["stars"], 3);
    EXPECT_EQ(record["stars_lauf"], 3);
    EXPECT_TRUE(record["stars_neu"].get<bool>());
    EXPECT_EQ(record["best_points"], 2000000);
    EXPECT_TRUE(record["freigeschaltet"].get<bool>());
    EXPECT_GT(record["level_neu"].get<std::int64_t>(), 5);
    EXPECT_FALSE(record["level_stufen"].empty());
    EXPECT_EQ(record["booster"], "super");
    // Read from disk instead of from the state, which shows that booking also saves the game.
    const auto saved = engine::read_text(engine::user_path("pondrel_save.json"));
    ASSERT_TRUE(saved);
    const auto doc = engine::parse_json(*saved);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["worlds"][kLevel]["stars"], 3);
    // The level-step shells are in the written file too.
    EXPECT_EQ((*doc)["shells"].get<std::int64_t>(), state->shells());

    // A second dive that beats nothing: no new stars, no unlocking.
    t.points = 10;
    // The same record with few points: the stored best and the stars stay, and level_neu is 0 when
    // no level was gained.
    const Value again = TauchEnde::buchen(t);
    EXPECT_FALSE(again["stars_neu"].get<bool>());
    EXPECT_EQ(again["best_points"], 2000000);
    EXPECT_FALSE(again["freigeschaltet"].get<bool>());
    EXPECT_EQ(again["level_neu"], 0);

    // The last level of a biome never unlocks anything.
    t.world = levels.back();
    t.points = 2000000;
    // Even a top score opens nothing here, because no further level follows in the list.
    EXPECT_FALSE(TauchEnde::buchen(t)["freigeschaltet"].get<bool>());
}

}  // namespace
}  // namespace glimmaro
