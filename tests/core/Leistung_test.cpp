/*
 * Checks how a graphics level is chosen from a frame rate, stored in a config file and applied to
 * a window. Leistung is used through static calls, so its file, level and window carry over from
 * one call to the next. anwenden takes the forced or stored level and sets up the window;
 * messen_lassen may then add a measuring node, which advances with the tree's steps, writes the
 * file and removes itself. The tests use a fake window and a temporary file.
 */
#include "core/Leistung.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>

#include "engine/core/SceneTree.h"
#include "engine/io/ConfigFile.h"
#include "support/TestPaths.h"

using glimmaro::Leistung;

namespace {

// Keeps what the setters received. max_fps starts at 0, so a later 60 proves that it was set.
class FakeWindow final : public glimmaro::LeistungsFenster {
public:
    void set_max_fps(int fps) override { max_fps = fps; }
    void set_render_at_base_size(bool on) override { base_size = on; }
    double refresh_rate() const override { return hz; }
    engine::Vec2 window_pixels() const override { return {1920, 1080}; }
    engine::Vec2 visible_view() const override { return {1600, 900}; }
    std::string adapter_name() const override { return "testkarte"; }
    bool is_mobile() const override { return mobile; }

    int max_fps = 0;
    bool base_size = false;
    double hz = 60.0;
    bool mobile = false;
};

class LeistungTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Environment variables belong to the whole process, so a value left by one test would
        // steer the next; they are cleared before and after.
        unsetenv("GLIMMARO_LEISTUNG");
        unsetenv("GLIMMARO_LEISTUNG_MESSEN");
        Leistung::set_file(dir.path() / "geraet.cfg");
    }
    void TearDown() override {
        unsetenv("GLIMMARO_LEISTUNG");
        unsetenv("GLIMMARO_LEISTUNG_MESSEN");
    }
    void write_file(const std::string& text) {
        engine::ConfigFile cfg;
        cfg.parse(text);
        ASSERT_TRUE(cfg.save(Leistung::file()));
    }
    // Runs the measuring node for `frames` frames of `dt`, with an optional hitch.
    static void run(engine::Node& parent, double dt, int frames) {
        // This pointer serves only the check. The node removes itself when it has finished, so the
        // loop looks it up by name before each step.
        auto* node = parent.find_child("Leistungsmessung");
        ASSERT_NE(node, nullptr);
        for (int i = 0; i < frames && parent.find_child("Leistungsmessung"); ++i) {
            parent.get_tree()->step(dt);
        }
    }

    glimmaro::test::TempDir dir;
    FakeWindow window;
};

}  // namespace

TEST(LeistungRule, Levels) {
    struct Case {
        double fps, hz;
        std::int64_t screen, game;
        int level;
    };
    // In these cases level 2 takes both a slow rate and a screen with more pixels than the game
    // view: 35 fps gives 2 at 2073600 against 1440000 pixels, but 1 when both are equal. A refresh
    // rate of 0 gives the same level as 60 Hz.
    const Case cases[] = {
        {58, 60, 1920 * 1080, 1600 * 900, 0}, {58, 120, 1920 * 1080, 1600 * 900, 1},
        {35, 60, 1920 * 1080, 1600 * 900, 2}, {35, 60, 1600 * 900, 1600 * 900, 1},
        {58, 0, 1920 * 1080, 1600 * 900, 0},  {90, 120, 100, 100, 0},
        {40, 60, 1920 * 1080, 1600 * 900, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Leistung::stufe_fuer(c.fps, c.hz, c.screen, c.game), c.level)
            << c.fps << " fps at " << c.hz << " Hz";
    }
}

TEST_F(LeistungTest, DesktopWithoutFileDrawsAtWindowResolutionAndNeverMeasures) {
    Leistung::anwenden(window);
    // -1 stands for no stored or forced level; the window still gets its limit of 60 fps.
    EXPECT_EQ(Leistung::aktuelle_stufe(), -1);
    EXPECT_EQ(window.max_fps, 60);
    EXPECT_FALSE(window.base_size);
    engine::Node parent;
    Leistung::messen_lassen(parent);
    EXPECT_EQ(parent.child_count(), 0);
}

TEST_F(LeistungTest, AWindowThatWentIsNotUsedAgain) {
    setenv("GLIMMARO_LEISTUNG_MESSEN", "1", 1);
    {
        auto gone = std::make_unique<FakeWindow>();
        gone->mobile = true;
        Leistung::anwenden(*gone);
    }
    // A later start without a window (a headless run) reads no freed window.
    engine::Node parent;
    Leistung::messen_lassen(parent);
    EXPECT_EQ(parent.child_count(), 1);
}

TEST_F(LeistungTest, StoredAndForcedLevels) {
    write_file("[leistung]\nversion=2\nstufe=2\nmessungen=1\n");
    Leistung::anwenden(window);
    EXPECT_EQ(Leistung::aktuelle_stufe(), 2);
    EXPECT_TRUE(window.base_size);

    setenv("GLIMMARO_LEISTUNG", "abc", 1);  // no digits counts as 0
    Leistung::anwenden(window);
    // The file still says 2, so the variable outranks the stored level.
    EXPECT_EQ(Leistung::aktuelle_stufe(), 0);
    EXPECT_FALSE(window.base_size);

    unsetenv("GLIMMARO_LEISTUNG");
    write_file("[leistung]\nstufe=2\n");  // version 1: no file
    Leistung::anwenden(window);
    EXPECT_EQ(Leistung::aktuelle_stufe(), -1);
}

TEST_F(LeistungTest, MeasurementAfterWarmUpWritesTheFile) {
    write_file("[leistung]\nstufe=0\nmessungen=2\n");  // outdated: counts as no file
    setenv("GLIMMARO_LEISTUNG_MESSEN", "1", 1);
    Leistung::anwenden(window);
    engine::SceneTree tree;
    auto* dive = tree.root()->add_child<engine::Node>("Tauchgang");
    Leistung::messen_lassen(*dive);
    // 3 s warm-up, then 4 s at 35 fps; a hitch two seconds in restarts the count.
    run(*dive, 1.0 / 35.0, 35 * 5);
    ASSERT_NE(dive->find_child("Leistungsmessung"), nullptr);
    tree.step(0.3);
    // Two seconds counted before the hitch plus these three would exceed four, so the node is
    // still there only because the count went back to zero. Two more seconds complete it; the
    // warm-up is not repeated, as that would take seven.
    run(*dive, 1.0 / 35.0, 35 * 3);
    EXPECT_NE(dive->find_child("Leistungsmessung"), nullptr) << "the hitch restarted the count";
    run(*dive, 1.0 / 35.0, 35 * 2);
    EXPECT_EQ(dive->find_child("Leistungsmessung"), nullptr);

    engine::ConfigFile cfg;
    ASSERT_TRUE(cfg.load(Leistung::file()));
    EXPECT_EQ(engine::as_int(cfg.get("leistung", "version")), 2);
    // The 2 in the outdated file is not carried on.
    EXPECT_EQ(engine::as_int(cfg.get("leistung", "messungen")), 1);
    EXPECT_EQ(engine::as_int(cfg.get("leistung", "stufe")), 2);
    EXPECT_NEAR(engine::as_real(cfg.get("leistung", "bilder_je_sekunde")), 35.0, 0.11);
    EXPECT_EQ(engine::as_text(cfg.get("leistung", "schirm")), "1920x1080");
    EXPECT_EQ(engine::as_text(cfg.get("leistung", "grafik")), "testkarte");
    EXPECT_EQ(Leistung::aktuelle_stufe(), 2);
    EXPECT_TRUE(window.base_size);
}

TEST_F(LeistungTest, NoMeasurementAfterThree) {
    write_file("[leistung]\nversion=2\nmessungen=3\nstufe=0\nbilder_je_sekunde=59.0\n");
    // Set to mobile so that the refusal comes from the three stored measurements and not from
    // being a desktop.
    window.mobile = true;
    Leistung::anwenden(window);
    engine::Node parent;
    Leistung::messen_lassen(parent);
    EXPECT_EQ(parent.child_count(), 0);
}
