/*
 * Starts and stops the whole game without a window and checks what GameStartup puts into the
 * Registry, which screen opens and how the command line changes the start. A start builds the
 * singletons around the tree and mixer that the test passes in; the first screen appears once the
 * tree is stepped. Passing a game service or leaving it out decides between the phone and the
 * desktop paths of Bestenliste and Sicherung. Because the singletons are global, each start has to
 * be followed by a stop.
 */
#include "core/GameStartup.h"

#include <gtest/gtest.h>

#include "content/ContentDB.h"
#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SafeArea.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "core/Sicherung.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/os/Os.h"
#include "engine/render/TextureCache.h"
#include "support/FakeGameServices.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/menu/Ladebildschirm.h"

namespace glimmaro {
namespace {

// Gives each test its own tree, mixer and user folder. TearDown runs before the members are
// destroyed, so the singletons go while the tree and mixer still exist. stop() therefore also has
// to cope with a second call, as some tests have already stopped the game themselves.
class GameStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reads the real packaged content but sends writes to a temporary folder, so a test never
        // touches a player's files and can check that nothing was written.
        engine::DataRoots::set_packaged(test::data_dir());
        engine::DataRoots::set_user(user.path());
    }
    void TearDown() override { GameStartup::stop(); }

    test::TempDir user;
    engine::SceneTree tree;
    engine::AudioMixer mixer;
};

TEST_F(GameStartupTest, StartsEverySingletonLoadsTheContentCleanlyAndOpensTheLoadingScreen) {
    engine::Os os(std::vector<std::string>{"--headless"});
    // Hides an address that may be set on the machine running the tests. Without one no fetch may
    // start, which is checked below.
    os.set_env_override(RemoteValues::kAddressVariable, std::nullopt);
    // Must exist before start(), or messages logged while starting would be missed.
    engine::LogCapture log;
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));

    EXPECT_NE(Registry::get<SaveSystem>(), nullptr);
    EXPECT_NE(Registry::get<EventBus>(), nullptr);
    ASSERT_NE(Registry::get<GameState>(), nullptr);
    EXPECT_NE(Registry::get<AudioDirector>(), nullptr);
    EXPECT_NE(Registry::get<Bestenliste>(), nullptr);
    EXPECT_NE(Registry::get<Auswertung>(), nullptr);
    EXPECT_NE(Registry::get<SafeArea>(), nullptr);
    auto* content = Registry::get<ContentDB>(ContentDB::kName);
    ASSERT_NE(content, nullptr);
    // Adds one failure per problem instead of stopping at the first, so a single run names all
    // broken content.
    for (const auto& problem : content->load_errors())
        ADD_FAILURE() << problem;
    EXPECT_TRUE(Registry::get<RemoteValues>()->load_errors().empty());
    EXPECT_FALSE(content->all_fish_ids().empty());
    EXPECT_FALSE(Registry::get<RemoteValues>()->fetch_running());

    tree.step(1.0 / 60.0);
    ASSERT_NE(tree.current_screen(), nullptr);
    EXPECT_EQ(tree.current_screen()->name(), "ladebildschirm");
    EXPECT_EQ(Registry::get<SafeArea>()->links(), 24.0);

    // Starting writes nothing into the player's folder; the loading screen
    // hands over to the main menu.
    for (int i = 0; i < 150; ++i) {
        GameStartup::frame(1.0 / 60.0);
        tree.step(1.0 / 60.0);
    }
    EXPECT_EQ(tree.current_screen()->name(), "main_menu");
    EXPECT_TRUE(engine::list_files(user.path()).empty());
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
}

TEST_F(GameStartupTest, TheLoadingScreensPicturesStartDecodingBeforeTheWindowAndTheStartKeepsThem) {
    // prepare() runs before start() and already creates the texture cache. A status other than
    // Unknown shows that the two pictures have been requested by then.
    GameStartup::prepare();
    engine::TextureCache* early = Bilder::cache();
    ASSERT_NE(early, nullptr);
    for (const char* bild : {Ladebildschirm::BILD, Ladebildschirm::LOGO})
        EXPECT_NE(early->status(bild), engine::TextureCache::Status::Unknown) << bild;

    engine::Os os(std::vector<std::string>{"--headless"});
    os.set_env_override(RemoteValues::kAddressVariable, std::nullopt);
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
    // start() must take over the same cache object. A new one would throw away the decoding
    // already begun.
    EXPECT_EQ(Bilder::cache(), early);
}

TEST_F(GameStartupTest, MutedStartAndFakedPhoneInsets) {
    engine::Os os(std::vector<std::string>{"--stumm", "--telefon-raender"});
    os.set_debug_override(true);
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
    EXPECT_TRUE(mixer.is_bus_muted("Musik"));
    EXPECT_TRUE(mixer.is_bus_muted("Effekte"));
    auto* safe = Registry::get<SafeArea>();
    // Without the flag the left inset is 24, as the first test checks, so 132 can only come from
    // the faked margins.
    EXPECT_DOUBLE_EQ(safe->links(), 132.0);
    EXPECT_DOUBLE_EQ(safe->rechts(), 115.0);
    EXPECT_DOUBLE_EQ(safe->unten(), 63.0);
}

TEST_F(GameStartupTest, DebugBuildsMayStartOnAnyScreenReleaseBuildsOnTheLoadingScreen) {
    // The same argument is given both times and just the debug flag differs: a release build has
    // to ignore it. The part after the colon goes to the screen and is not in its name.
    for (const bool debug : {true, false}) {
        engine::Os os(std::vector<std::string>{"--szene=level_map:korallenriff"});
        os.set_debug_override(debug);
        ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
        tree.step(1.0 / 60.0);
        ASSERT_NE(tree.current_screen(), nullptr);
        EXPECT_EQ(tree.current_screen()->name(), debug ? "level_map" : "ladebildschirm");
        // The tree is shared by both passes. The screen is dropped and the change flushed while
        // the singletons still exist, so the next start finds an empty tree.
        tree.change_screen(nullptr);
        tree.flush();
        GameStartup::stop();
    }
}

TEST_F(GameStartupTest, TheDesktopHasNoGameServiceAndKeepsTheBackupOff) {
    engine::Os os;
    os.set_env_override(Bestenliste::kAttrappeVariable, "1");
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
    auto* leaderboard = Registry::get<Bestenliste>();
    auto* backup = Registry::get<Sicherung>();
    ASSERT_NE(leaderboard, nullptr);
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(leaderboard->system(), Bestenliste::ATTRAPPE);
    EXPECT_TRUE(backup->system().empty());
    for (int i = 0; i < 150; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_TRUE(leaderboard->angemeldet());
    EXPECT_FALSE(backup->laedt());
    EXPECT_FALSE(backup->verglichen());
}

TEST_F(GameStartupTest, OnAPhoneTheFirstSignInStartsTheBackupsComparison) {
    engine::Os os;
    auto phone = std::make_shared<test::FakeGameServices>(platform::GameService::PlayGames);
    phone->sign_in_result = platform::SignInReport{true, std::nullopt};
    GameStartup::Services services{os, tree, mixer, nullptr};
    // This field alone makes the start a phone start; the other tests leave it empty. The system
    // names then come from the service's kind.
    services.game_services = phone;
    ASSERT_TRUE(GameStartup::start(services));
    EXPECT_EQ(Registry::get<Bestenliste>()->system(), Bestenliste::GOOGLE);
    EXPECT_EQ(Registry::get<Sicherung>()->system(), Bestenliste::GOOGLE);
    // 110 steps are 1.83 s, before the attempt at 2 s; the next 20 lead to 2.17 s, after it.
    for (int i = 0; i < 110; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_TRUE(phone->sign_ins.empty());
    for (int i = 0; i < 20; ++i)
        tree.step(1.0 / 60.0);
    ASSERT_EQ(phone->sign_ins, std::vector<bool>{false});
    // The backup follows the leaderboards' sign-in: it was there to hear it.
    ASSERT_FALSE(phone->save_calls.empty());
    EXPECT_EQ(phone->save_calls[0], std::string("open:") + Sicherung::NAME);
    EXPECT_TRUE(Registry::get<Sicherung>()->verglichen());
}

TEST_F(GameStartupTest, StopFreesEverything) {
    engine::Os os;
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
    GameStartup::stop();
    // After stop() a lookup gives null, so a singleton left behind would show here.
    EXPECT_EQ(Registry::get<SaveSystem>(), nullptr);
    EXPECT_EQ(Registry::get<SceneRouter>(), nullptr);
    EXPECT_EQ(Registry::get<ContentDB>(), nullptr);
    EXPECT_EQ(Registry::get<GameState>(), nullptr);
    EXPECT_EQ(Registry::get<Bestenliste>(), nullptr);
    EXPECT_EQ(Registry::get<Sicherung>(), nullptr);
}

TEST_F(GameStartupTest, TheDiveLevelIsHandedOverThroughTheGameState) {
    engine::Os os;
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
    // The id is in the GameState as soon as the call returns, without a step of the tree, so the
    // dive screen can read it when it is built.
    Registry::get<SceneRouter>()->start_dive("korallenriff_2");
    EXPECT_EQ(Registry::get<GameState>()->current_world_id, "korallenriff_2");
}

TEST_F(GameStartupTest, EveryButtonGetsItsPressSound) {
    engine::Os os;
    ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
    auto* audio = Registry::get<AudioDirector>();
    // The button is added after the start and the test never connects it to the sound, so the link
    // has to reach buttons created later.
    auto* button = tree.root()->add_child<engine::Button>("Los");
    button->pressed.emit();
    bool playing = false;
    // Which player takes the sound is not fixed, so one playing among all of them is enough.
    for (int i = 0; i < AudioDirector::EFFEKT_SPIELER; ++i)
        playing = playing || audio->effekt_spieler(i).is_playing();
    EXPECT_TRUE(playing);
}

}  // namespace
}  // namespace glimmaro
