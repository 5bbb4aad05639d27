/*
 * Sends SceneRouter through its targets on a real SceneTree and checks the value each move stores,
 * the screen that opens and the screen report that goes out. The save, the analytics and the
 * router are placed in the global Registry before each test and taken out again after it. Reports
 * end up in Sent, where the tests read them back as text. The helpers step the tree before they
 * look at the current screen, so a test calls them after each move instead of reading the tree
 * directly.
 */
#include "core/SceneRouter.h"

#include <gtest/gtest.h>

#include "content/ContentDB.h"
#include "core/Auswertung.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/os/InputEvent.h"
#include "support/TestPaths.h"
#include "ui/collection/CodexScreen.h"
#include "ui/maps/TauchErgebnis.h"
#include "ui/menu/Hauptmenue.h"
#include "ui/menu/Sandbank.h"

namespace glimmaro {
namespace {

using engine::Value;

struct Sent {
    std::vector<std::pair<std::string, platform::AnalyticsValues>> events;
};

// Calls back inside start(), so no test has to wait for the analytics to come up.
class StartedCore final : public platform::AnalyticsCore {
public:
    void start(std::function<void(bool)> done) override { done(true); }
};

// Ignores consent and the collection switch and records whatever reaches log_event. If nothing is
// recorded without consent, Auswertung itself has held it back. The reference has to stay valid
// until Auswertung is removed from the Registry.
class RecordingEvents final : public platform::AnalyticsEvents {
public:
    explicit RecordingEvents(Sent& sent) : sent_(sent) {}
    void start() override {}
    void set_consent(const std::map<std::string, std::string>&) override {}
    void set_collection_enabled(bool) override {}
    void log_event(const std::string& name, const platform::AnalyticsValues& v) override {
        sent_.events.emplace_back(name, v);
    }

private:
    Sent& sent_;
};

class SceneRouterTest : public ::testing::Test {
protected:
    // The save comes first and is loaded before its data is touched. The consent field is set
    // before the analytics start, so reports go out unless a test withdraws it.
    void SetUp() override {
        auto* save = Registry::set(std::make_unique<SaveSystem>(dir.path() / "save.json"));
        save->load_game();
        save->data()[Auswertung::FELD] = true;
        auto* a = Registry::set(std::make_unique<Auswertung>(platform::AnalyticsComponents{
            std::make_shared<StartedCore>(), std::make_shared<RecordingEvents>(sent), nullptr}));
        a->start();
        router = Registry::set(std::make_unique<SceneRouter>(&tree));
        // The dive has its own tests: a bare screen stands for it here.
        router->set_screen(SceneRouter::Ziel::Dive,
                           [](SceneRouter&) { return std::make_unique<engine::Node>("dive"); });
    }
    // The Registry outlives a test, so anything left in it would reach the next one. The router
    // goes first; it holds a pointer to the tree, which is destroyed with the fixture. ContentDB
    // is reset here although only one test sets it.
    void TearDown() override {
        Registry::reset(SceneRouter::kName);
        Registry::reset(ContentDB::kName);
        Registry::reset(Auswertung::kName);
        Registry::reset(SaveSystem::kName);
    }

    // Gives nullptr when another screen is open. The tests ask again after each move instead of
    // keeping the pointer, because a step may replace the screen.
    CodexScreen* codex() {
        tree.step(1.0 / 60.0);
        return dynamic_cast<CodexScreen*>(tree.current_screen());
    }
    // Every screen is named after its target.
    std::string screen_id() {
        tree.step(1.0 / 60.0);
        return tree.current_screen() ? tree.current_screen()->name() : "<none>";
    }
    // A way on from the real dive result screen.
    void press_result(const std::string& knopf) {
        tree.step(1.0 / 60.0);
        auto* result = dynamic_cast<TauchErgebnis*>(tree.current_screen());
        ASSERT_NE(result, nullptr);
        ASSERT_NE(result->knopf(knopf), nullptr) << knopf;
        result->knopf(knopf)->pressed.emit();
    }
    Hauptmenue* menu() {
        tree.step(1.0 / 60.0);
        return dynamic_cast<Hauptmenue*>(tree.current_screen());
    }
    // The dive ends as the real one hands on its result.
    void surface() {
        router->show_dive_result(Value{{"world_id", router->current_world_id()},
                                       {"stars", 0},
                                       {"points", 0},
                                       {"photos", Value::array()}});
    }
    // Joins event name and target, as in "bildschirm:profil". An event without a text under "ziel"
    // makes at() or std::get throw, which GoogleTest reports as a failure.
    std::vector<std::string> reported() const {
        std::vector<std::string> out;
        for (const auto& [name, values] : sent.events)
            out.push_back(name + ":" + std::get<std::string>(values.at("ziel")));
        return out;
    }

    test::TempDir dir;
    engine::SceneTree tree;
    Sent sent;
    // Owned by the Registry and no longer valid after TearDown.
    SceneRouter* router = nullptr;
};

TEST_F(SceneRouterTest, EachOperationStoresItsValueReportsAndOpensItsScreen) {
    router->go_to_level_map("tiefsee");
    EXPECT_EQ(screen_id(), "level_map");
    EXPECT_EQ(router->current_biome(), "tiefsee");

    router->start_dive("tiefsee_2");
    EXPECT_EQ(screen_id(), "dive");
    EXPECT_EQ(router->current_world_id(), "tiefsee_2");

    const Value result{{"world_id", "tiefsee_2"}, {"points", 420}};
    router->show_dive_result(result);
    EXPECT_EQ(screen_id(), "dive_result");
    EXPECT_EQ(router->last_dive_result(), result);
    EXPECT_EQ(dynamic_cast<TauchErgebnis*>(tree.current_screen())->record(), result);

    router->go_to_world_map();
    EXPECT_EQ(screen_id(), "world_map");
    router->go_to_profil();
    EXPECT_EQ(screen_id(), "ProfilAnsicht");
    // The move to the main menu sends no report either, which is why the list below holds two
    // entries for six moves.
    router->go_to_main_menu();
    EXPECT_EQ(screen_id(), "main_menu");

    // The level map, the dive and the dive result report nothing.
    EXPECT_EQ(reported(), (std::vector<std::string>{"bildschirm:weltkarte", "bildschirm:profil"}));
    // Values live on across screens.
    EXPECT_EQ(router->current_biome(), "tiefsee");
    EXPECT_EQ(router->last_dive_result(), result);
}

TEST_F(SceneRouterTest, CollectionTakesItsTabAndReturnActionOnce) {
    router->go_to_codex();
    ASSERT_NE(codex(), nullptr);
    EXPECT_EQ(reported().back(), "bildschirm:sammlung_arten");
    EXPECT_EQ(codex()->offener_reiter(), "arten");
    EXPECT_EQ(router->codex_reiter(), "arten");
    EXPECT_FALSE(router->has_codex_zurueck());

    // The action is a function the router keeps until the screen is made. Closing the collection
    // then runs it and leads to the profile.
    router->go_to_codex("erfolge", [this] { router->go_to_profil(); });
    ASSERT_NE(codex(), nullptr);
    EXPECT_EQ(reported().back(), "bildschirm:sammlung_erfolge");
    EXPECT_EQ(codex()->offener_reiter(), "erfolge");
    // Read when the screen is made: the tab goes back and the action is taken.
    EXPECT_EQ(router->codex_reiter(), "arten");
    EXPECT_FALSE(router->has_codex_zurueck());
    codex()->schliessen();
    EXPECT_EQ(screen_id(), "ProfilAnsicht");

    // No action is passed this time, so closing leads to the main menu. Had the earlier action
    // been kept, the profile would open again.
    router->go_to_codex("unbekannt");
    ASSERT_NE(codex(), nullptr);
    codex()->schliessen();
    EXPECT_EQ(screen_id(), "main_menu");
}

TEST_F(SceneRouterTest, WithoutConsentNothingIsSentAndScreensStillChange) {
    // Consent is withdrawn only after the analytics have started, so the field has to be looked up
    // for each event and not just once at the start.
    Registry::get<SaveSystem>()->data()[Auswertung::FELD] = false;
    router->go_to_world_map();
    router->go_to_codex("riff");
    EXPECT_NE(codex(), nullptr);
    EXPECT_TRUE(sent.events.empty());
}

TEST_F(SceneRouterTest, WorldIdGoesToTheBoundSlot) {
    std::string held_by_game_state;
    // The router receives a function that returns a reference and writes the id through it, so the
    // string here and current_world_id() are one and the same value.
    router->bind_current_world_id([&]() -> std::string& { return held_by_game_state; });
    router->start_dive("korallenriff_1");
    EXPECT_EQ(held_by_game_state, "korallenriff_1");
    EXPECT_EQ(router->current_world_id(), "korallenriff_1");
    // The router tests nothing: an unknown level is passed on as it is.
    router->start_dive("gibt_es_nicht");
    EXPECT_EQ(screen_id(), "dive");
    EXPECT_EQ(router->current_world_id(), "gibt_es_nicht");
}

TEST_F(SceneRouterTest, ASetScreenTakesTheTargetsPlace) {
    router->set_screen(SceneRouter::Ziel::WorldMap,
                       [](SceneRouter&) { return std::make_unique<engine::Node>("echt"); });
    router->go_to_world_map();
    tree.step(1.0 / 60.0);
    ASSERT_NE(tree.current_screen(), nullptr);
    EXPECT_EQ(tree.current_screen()->name(), "echt");
    // Passing nullptr removes the replacement, and the target opens its built-in screen again.
    router->set_screen(SceneRouter::Ziel::WorldMap, nullptr);
    router->go_to_world_map();
    EXPECT_EQ(screen_id(), "world_map");
}

// The road of one dive through the packaged content on the real screens
// (the maps and the dive result have flow tests of their own).
TEST_F(SceneRouterTest, TheScreensCanBeWalkedFromTheMainMenu) {
    ContentDB::Options options;
    options.content_dir = test::data_dir() / "content";
    options.picture_dir = test::data_dir() / "assets" / "ki";
    auto* content = Registry::set(std::make_unique<ContentDB>(nullptr, options));
    // Takes the first level from the content and so needs at least one there. No level or biome
    // name is written into the test, which leaves the content free to change.
    const auto first_level = content->worlds_in_order().front();

    router->go_to_main_menu();
    ASSERT_NE(menu(), nullptr);
    menu()->knopf("start")->pressed.emit();
    EXPECT_EQ(screen_id(), "world_map");
    router->go_to_level_map(first_level->biome);
    EXPECT_EQ(screen_id(), "level_map");
    router->start_dive(first_level->id);
    EXPECT_EQ(screen_id(), "dive");
    surface();
    EXPECT_EQ(screen_id(), "dive_result");
    EXPECT_EQ(router->last_dive_result()["world_id"], first_level->id);
    // "nochmal" starts the same level again, while "karte" further down leads to the map of that
    // level's biome. Both rely on the values the router kept from the dive.
    press_result("nochmal");
    EXPECT_EQ(screen_id(), "dive");
    EXPECT_EQ(router->current_world_id(), first_level->id);
    surface();
    press_result("karte");
    EXPECT_EQ(screen_id(), "level_map");
    EXPECT_EQ(router->current_biome(), first_level->biome);
    router->go_to_main_menu();
    ASSERT_NE(menu(), nullptr);
    menu()->knopf("profil")->pressed.emit();
    EXPECT_EQ(screen_id(), "ProfilAnsicht");
    // An empty place of the sand bank leads to the badges and back.
    router->go_to_main_menu();
    ASSERT_NE(menu(), nullptr);
    auto* bank = dynamic_cast<Sandbank*>(menu()->find_child("sandbank"));
    ASSERT_NE(bank, nullptr);
    dynamic_cast<engine::Button*>(bank->platz(0))->pressed.emit();
    ASSERT_NE(codex(), nullptr);
    EXPECT_EQ(codex()->offener_reiter(), "erfolge");
    codex()->schliessen();
    EXPECT_EQ(screen_id(), "main_menu");
}

}  // namespace
}  // namespace glimmaro
