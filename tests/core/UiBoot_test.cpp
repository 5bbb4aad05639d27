/*
 * Exercises the start of the user interface together with the question that a back request opens,
 * using real layout, input and pause state but no window. Most tests start the boot object through
 * the fixture, feed the scene tree notifications or taps, and then step it, because the effects
 * show only after frames have run. The Registry and the packaged data root are shared by the whole
 * process, so the fixture sets them before the boot object exists and restores them afterwards.
 * The rest covers language and font setup, pausing, saving on quit, and the single message about
 * failed saves.
 */
#include "core/UiBoot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Leistung.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/App.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/text/Font.h"
#include "support/TestPaths.h"
#include "ui/BeendenFrage.h"
#include "ui/InfoFenster.h"
#include "ui/PauseHalter.h"

namespace glimmaro::test {
namespace {

struct UiBootTest : ::testing::Test {
    // Members are destroyed in reverse order, so the folder outlasts the tree, the Os and the boot
    // object declared below it.
    TempDir home;
    engine::SceneTree tree;
    engine::Os os;
    std::unique_ptr<UiBoot> boot;

    std::filesystem::path old_packaged = engine::DataRoots::packaged();

    UiBootTest() {
        engine::DataRoots::set_packaged(data_dir());
        Registry::set(std::make_unique<SaveSystem>(home.path() / "save.json"));
        Leistung::set_file(home.path() / "geraet.cfg");
    }
    ~UiBootTest() override {
        // The boot object goes first, while the save system, tree and Os it was started with still
        // exist.
        boot.reset();
        Registry::reset(SaveSystem::kName);
        engine::DataRoots::set_packaged(old_packaged);
    }
    // The arguments must be set before the boot object starts, since the language is chosen from
    // them. The window size is fixed beforehand too, as the taps use coordinates within 1920 x
    // 1080.
    void starten(std::vector<std::string> args = {}) {
        os.set_args(args);
        boot = std::make_unique<UiBoot>(UiBoot::Umgebung{tree, os, nullptr, nullptr, {}});
        boot->gui().set_window_size({1920, 1080});
        boot->start();
    }
    // Steps two frames after the request so that the question has opened or closed, and has its
    // layout, before a test looks at it or taps it.
    void zurueck() {
        tree.notify(engine::AppNotification::BackRequest);
        tree.step(1.0 / 60.0);
        tree.step(1.0 / 60.0);
    }
    // Press and release arrive without a frame between them, so a tap takes exactly one step.
    void tippen(engine::Vec2 at) {
        tree.push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
        tree.push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
        tree.step(1.0 / 60.0);
    }
    // Gives null when no question is open, when no child has that name, or when the child is not a
    // button.
    engine::Button* knopf(const char* name) {
        return boot->frage() ? dynamic_cast<engine::Button*>(boot->frage()->find_child(name))
                             : nullptr;
    }
    void druecke(const char* name) {
        // A fatal assertion leaves only this helper. The calling test carries on after a missing
        // button, with the failure recorded.
        engine::Button* b = knopf(name);
        ASSERT_NE(b, nullptr) << name;
        tippen(b->global_rect().center());
    }
};

TEST_F(UiBootTest, LastLanguageOptionWins) {
    starten({"--sprache=ar", "--sprache=de"});
    EXPECT_EQ(boot->texte().locale(), "de");
    EXPECT_FALSE(boot->gui().is_rtl());
}

TEST_F(UiBootTest, ArabicStartsMirroredWithTheArabicFallbackAtWeight700) {
    starten({"--sprache=ar"});
    EXPECT_TRUE(boot->gui().is_rtl());
    const auto& font = boot->schrift();
    ASSERT_TRUE(font);
    EXPECT_EQ(boot->gui().fallback_font(), font);
    EXPECT_EQ(boot->gui().theme()->default_font(), font);
    EXPECT_EQ(UiBoot::titelschrift, font);
    const int arabic = font->face_for(U'\u0628');
    // The letter beh must come from a face after the first one, so index 0 fails here just as a
    // negative index does. The weight is then read from that face.
    ASSERT_GT(arabic, 0);
    float weight = 0;
    ASSERT_TRUE(font->face(arabic).has_axis("wght"));
    ASSERT_TRUE(font->face(arabic).axis_value("wght", weight));
    EXPECT_EQ(weight, 700);
    // Stars, prism marks and ticks have a face too.
    EXPECT_GE(font->face_for(U'\u2605'), 0);
    EXPECT_TRUE(boot->gui().theme()->stylebox("ProgressBar", "fill").has_value());
}

TEST_F(UiBootTest, BackRequestPausesPlayAndStayResumes) {
    starten();
    zurueck();
    ASSERT_NE(boot->frage(), nullptr);
    EXPECT_TRUE(boot->frage()->is_inside_tree());
    EXPECT_TRUE(tree.is_paused());
    EXPECT_EQ(knopf("bleiben")->get_meta("ton"), "fenster_zu");
    druecke("bleiben");
    // The tap itself ran one frame. The question is gone and the pause lifted by the end of this
    // further one.
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(boot->frage(), nullptr);
}

TEST_F(UiBootTest, TapOnTheVeilClosesButATapOnThePanelDoesNot) {
    starten();
    zurueck();
    const engine::Rect2 panel = boot->frage()->panel()->global_rect();
    // Proves that the panel has been laid out. Otherwise the point 10 pixels inside its corner
    // would not be a tap on the panel.
    EXPECT_GT(panel.size.x, 400);
    tippen(panel.position + engine::Vec2{10, 10});
    EXPECT_TRUE(tree.is_paused());
    ASSERT_NE(boot->frage(), nullptr);
    // This point near the window's corner lies outside the panel and so hits the veil.
    tippen({20, 20});
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(boot->frage(), nullptr);
}

TEST_F(UiBootTest, StayOverThePauseWindowLeavesTheGamePaused) {
    starten();
    auto* pause_window = tree.root()->add_child<engine::Node>("pause_window");
    // The pause now has two holders, this node and the question. Closing the question gives up
    // only its own hold, so the tree stays paused.
    PauseHalter::halten(*pause_window);
    zurueck();
    druecke("bleiben");
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(tree.is_paused());
    // The pause window's screen is replaced meanwhile: nothing stays paused.
    zurueck();
    // The node is freed during the next step and its hold goes with it. The open question still
    // keeps the tree paused until it is answered, after which no holder is left.
    pause_window->queue_free();
    tree.step(1.0 / 60.0);
    EXPECT_TRUE(tree.is_paused());
    druecke("bleiben");
    tree.step(1.0 / 60.0);
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(UiBootTest, SecondBackRequestCloses) {
    starten();
    zurueck();
    EXPECT_TRUE(tree.is_paused());
    zurueck();
    EXPECT_FALSE(tree.is_paused());
    EXPECT_EQ(boot->frage(), nullptr);
    // Two in one frame open nothing.
    tree.notify(engine::AppNotification::BackRequest);
    // The second request arrives before any frame has run and cancels the first, so the step finds
    // nothing to open.
    tree.notify(engine::AppNotification::BackRequest);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(boot->frage(), nullptr);
    EXPECT_FALSE(tree.is_paused());
}

TEST_F(UiBootTest, QuitSavesFirst) {
    starten();
    Registry::get<SaveSystem>()->data()["shells"] = 77;
    zurueck();
    // Neither starting nor asking may write the save, so the file found below must come from the
    // quit button.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "save.json"));
    druecke("beenden");
    EXPECT_TRUE(std::filesystem::exists(home.path() / "save.json"));
    EXPECT_TRUE(tree.quit_requested());
}

// Looks only at direct children of the root, which is where the message windows are expected.
// Windows nested deeper are not counted.
std::vector<InfoFenster*> fenster_in(engine::SceneTree& tree) {
    std::vector<InfoFenster*> out;
    for (engine::Node* child : tree.root()->children()) {
        if (auto* fenster = dynamic_cast<InfoFenster*>(child))
            out.push_back(fenster);
    }
    return out;
}

// A folder that cannot be written is told once per run, before any dive.
TEST_F(UiBootTest, UnwritableSaveFolderIsToldOnceWithTheMessageWindow) {
    // A plain file takes the place of the parent folder, so no save can be created beneath it.
    engine::write_text(home.path() / "blocker", "a file where the folder should be");
    auto* save = Registry::set(
        std::make_unique<SaveSystem>(home.path() / "blocker" / SaveSystem::kFileName));
    engine::LogCapture log;
    // Loading happens before the interface exists, so the start has to pick up the problem
    // afterwards and still show it.
    save->load_game();
    starten();
    tree.step(1.0 / 60.0);
    auto shown = fenster_in(tree);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->titel, "UI_SPEICHERN_UNMOEGLICH");
    EXPECT_EQ(shown[0]->text, "UI_SPEICHERN_UNMOEGLICH_TEXT");
    // Another failure after the message was shown must not add a second window.
    EXPECT_FALSE(save->save_game());
    tree.step(1.0 / 60.0);
    EXPECT_EQ(fenster_in(tree).size(), 1u);
}

TEST_F(UiBootTest, FirstFailedSaveOfAWritableStartIsToldOnce) {
    starten();
    auto* save = Registry::get<SaveSystem>();
    EXPECT_TRUE(fenster_in(tree).empty());
    engine::LogCapture log;
    // Makes saving fail although the folder is writable. The switch is global, so it is turned off
    // again once the saves are done.
    engine::set_fail_renames_for_tests(true);
    EXPECT_FALSE(save->save_game());
    // Both failures fall before the next frame, yet they must lead to one window, not two.
    EXPECT_FALSE(save->save_game());
    engine::set_fail_renames_for_tests(false);
    tree.step(1.0 / 60.0);
    EXPECT_EQ(fenster_in(tree).size(), 1u);
    // The interface may go before the save system; a later failure reaches nobody.
    boot.reset();
    engine::set_fail_renames_for_tests(true);
    // Saving must still return false normally here, without reaching into the destroyed boot
    // object.
    EXPECT_FALSE(save->save_game());
    engine::set_fail_renames_for_tests(false);
}

TEST_F(UiBootTest, TurnsOffQuittingOnTheBackRequestAndAppliesTheLevel) {
    os.set_args({"--headless"});
    engine::App::Options options;
    options.headless = true;
    engine::App app(options, os);
    // Starts from a different limit, so the value checked below can only come from the boot
    // object's start.
    app.set_max_fps(0);
    boot = std::make_unique<UiBoot>(UiBoot::Umgebung{app.tree(), os, &app, nullptr, {}});
    boot->start();
    EXPECT_FALSE(app.quit_on_back_request());
    EXPECT_EQ(app.max_fps(), Leistung::HOECHSTENS_BILDER);
    // The app is local and dies at the end of this body, before the fixture's destructor runs. The
    // boot object uses its tree and must go first.
    boot.reset();
}

}  // namespace
}  // namespace glimmaro::test
