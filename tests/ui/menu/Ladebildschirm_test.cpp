#include "ui/menu/Ladebildschirm.h"

#include <gtest/gtest.h>

#include "../BildschirmFixture.h"
#include "engine/gui/TextureRect.h"

namespace glimmaro::test {
namespace {

using engine::Vec2;

TEST(LadebildschirmRegeln, PearlsLightOneAfterAnotherFromTheFirstFrame) {
    EXPECT_TRUE(Ladebildschirm::perle_an(0, 0.0));
    EXPECT_FALSE(Ladebildschirm::perle_an(1, 0.0));
    const double alle = 11.0 / 12.0 * Ladebildschirm::MINDESTDAUER;
    EXPECT_FALSE(Ladebildschirm::perle_an(11, alle - 1e-6));
    EXPECT_TRUE(Ladebildschirm::perle_an(11, alle + 1e-9));
    EXPECT_TRUE(Ladebildschirm::perle_an(11, 60.0));
}

TEST(LadebildschirmRegeln, BubblesRiseFromBelowTheScreenAndWrap) {
    const Vec2 ansicht{1920, 1080};
    const Ladebildschirm::Blase b{0.5, 0.0, 10.0};
    // Height share 0 at the start: just below the lower edge, at full strength.
    const auto k = Ladebildschirm::blase_bei(b, 0, 0.0, ansicht);
    EXPECT_NEAR(k.mitte.y, 1080 * 1.02, 1e-9);
    EXPECT_NEAR(k.mitte.x, 1920 * 0.5, 1e-9);
    EXPECT_NEAR(k.staerke, 0.9, 1e-9);
    // A moment later it has wrapped to the top and fades there.
    const auto spaeter = Ladebildschirm::blase_bei(b, 0, 0.1, ansicht);
    EXPECT_LT(spaeter.mitte.y, 0.1 * 1080);
    EXPECT_NEAR(spaeter.staerke, 0.45 + 0.45 * 0.03, 1e-9);
}

struct LadebildschirmTest : BildschirmFixture {
    int menues = 0;

    void SetUp() override {
        BildschirmFixture::SetUp();
        if (IsSkipped())
            return;
        starten();
        router->set_screen(SceneRouter::Ziel::MainMenu, [this](SceneRouter&) {
            ++menues;
            return std::make_unique<engine::Control>("main_menu");
        });
        tree->change_screen(std::make_unique<Ladebildschirm>(*router));
    }
};

TEST_F(LadebildschirmTest, TheMainMenuOpensOnceOnTheFirstFrameAtTheMinimumTime) {
    // Long and uneven frames: the first one that reaches 1.6 s opens the menu.
    for (double dt : {0.0, 0.7, 0.7}) {
        tree->step(dt);
        EXPECT_EQ(menues, 0);
    }
    auto* lade = screen_as<Ladebildschirm>();
    ASSERT_NE(lade, nullptr);
    tree->step(0.25);
    EXPECT_EQ(menues, 1);
    EXPECT_EQ(screen()->name(), "main_menu");
    frame(5);
    EXPECT_EQ(menues, 1);
}

TEST_F(LadebildschirmTest, WithoutPicturesItShowsTheGradientBubblesAndPearls) {
    frame();
    auto* lade = screen_as<Ladebildschirm>();
    ASSERT_NE(lade, nullptr);
    auto* grund = lade->find_child("hintergrund");
    ASSERT_NE(grund, nullptr);
    EXPECT_EQ(grund->get_meta("oben"), hex_farbe(0x0d3b58).to_hex());
    EXPECT_EQ(lade->find_child("logo"), nullptr);
    EXPECT_NE(lade->find_child("leinwand"), nullptr);
    EXPECT_EQ(lade->blasen().size(), 70u);
    const engine::Image bild = aufnahme("ladebildschirm_ohne_bilder");
    // The first pearl is lit, gold, at the bottom centre.
    const engine::Pixel perle = bild.get_pixel(960 - 143, 1080 - 24 - 44);
    EXPECT_GT(perle.r, 200);
    EXPECT_GT(perle.g, 180);
}

// The packaged pictures, in both languages (the screen has no text).
struct LadebildschirmBild : BildschirmFixture {};

TEST_F(LadebildschirmBild, WithThePackagedPicturesInGermanAndArabic) {
    std::filesystem::remove_all(packaged.path() / "assets/ki");
    std::filesystem::create_directory_symlink(data_dir() / "assets/ki",
                                              packaged.path() / "assets/ki");
    for (const std::string sprache : {"de", "ar"}) {
        boot.reset();
        tree.reset();
        starten(sprache);
        router->set_screen(SceneRouter::Ziel::MainMenu, [](SceneRouter&) {
            return std::make_unique<engine::Control>("main_menu");
        });
        tree->change_screen(std::make_unique<Ladebildschirm>(*router));
        frame(50);
        auto* lade = screen_as<Ladebildschirm>();
        ASSERT_NE(lade, nullptr);
        EXPECT_NE(dynamic_cast<engine::TextureRect*>(lade->find_child("logo")), nullptr);
        aufnahme("ladebildschirm_" + sprache);
    }
}

}  // namespace
}  // namespace glimmaro::test
