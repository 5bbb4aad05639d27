/*
 * Checks the loading screen: the rules for its pearls and bubbles as pure functions of time, its
 * one change to the main menu, and the handing over of pictures loaded in advance. The first tests
 * need no tree; LadebildschirmTest puts a bare control in the menu's place and counts how often it
 * is built, while LadebildschirmVorrat runs the real menu on a texture cache of its own. Weak
 * pointers are used there to see who holds a picture, so a test must not keep a shared one.
 */
#include "ui/menu/Ladebildschirm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "HauptmenueFixture.h"
#include "engine/gui/TextureRect.h"
#include "ui/menu/Hauptmenue.h"

namespace glimmaro::test {
namespace {

using engine::Vec2;

TEST(LadebildschirmRegeln, PearlsLightOneAfterAnotherFromTheFirstFrame) {
    EXPECT_TRUE(Ladebildschirm::perle_an(0, 0.0));
    EXPECT_FALSE(Ladebildschirm::perle_an(1, 0.0));
    // Pearl i lights at i twelfths of the minimum time; for 1.6 s the last one, number 11, comes
    // on at about 1.467 s. The two checks sit closely on either side of that moment.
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
    // The bubble starts at y 1101.6, outside the view, so that it does not pop up inside the
    // picture.
    EXPECT_NEAR(k.mitte.y, 1080 * 1.02, 1e-9);
    EXPECT_NEAR(k.mitte.x, 1920 * 0.5, 1e-9);
    EXPECT_NEAR(k.staerke, 0.9, 1e-9);
    // A moment later it has wrapped to the top and fades there.
    const auto spaeter = Ladebildschirm::blase_bei(b, 0, 0.1, ansicht);
    EXPECT_LT(spaeter.mitte.y, 0.1 * 1080);
    // The strength runs from 0.45 at the top to 0.9 at the bottom: with a height share of 0.03
    // left it is 0.4635.
    EXPECT_NEAR(spaeter.staerke, 0.45 + 0.45 * 0.03, 1e-9);
}

struct LadebildschirmTest : BildschirmFixture {
    // Counts how often the router has built the main menu, which shows a second change even if the
    // screen looks the same.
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
        // The steps add up to 0, 0.7 and 1.4 s, all below the minimum time; the 0.25 s that follow
        // reach 1.65 s.
        tree->step(dt);
        EXPECT_EQ(menues, 0);
    }
    auto* lade = screen_as<Ladebildschirm>();
    ASSERT_NE(lade, nullptr);
    tree->step(0.25);
    EXPECT_EQ(menues, 1);
    EXPECT_EQ(screen()->name(), "main_menu");
    // Further frames must not ask the router again, although the minimum time is long over.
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
    // A missing logo picture leaves the node out altogether; bubbles and pearls are drawn on the
    // canvas and do not depend on it.
    EXPECT_EQ(lade->find_child("logo"), nullptr);
    EXPECT_NE(lade->find_child("leinwand"), nullptr);
    EXPECT_EQ(lade->blasen().size(), 70u);
    const engine::Image bild = aufnahme("ladebildschirm_ohne_bilder");
    // The first pearl is lit, gold, at the bottom centre.
    const engine::Pixel perle = bild.get_pixel(960 - 143, 1080 - 24 - 44);
    EXPECT_GT(perle.r, 200);
    EXPECT_GT(perle.g, 180);
}

TEST_F(LadebildschirmTest, TheMenusTextsItLaysOutInAdvanceChangeNoPixel) {
    frame(12);
    auto* lade = screen_as<Ladebildschirm>();
    ASSERT_NE(lade, nullptr);
    std::vector<engine::Control*> texte;
    for (engine::Node* kind : lade->children()) {
        if (kind->name() == "vorab_text")
            texte.push_back(dynamic_cast<engine::Control*>(kind));
    }
    // Equal counts prove that all the texts have been laid out by now, so the comparison of pixels
    // leaves none of them out.
    ASSERT_EQ(texte.size(), Hauptmenue::vorab_texte().size());
    const engine::Image mit = canvas->render_to_image(*tree->root(), 1920, 1080, {0, 0, 0, 1});
    for (engine::Control* text : texte)
        text->hide();
    // No frame runs between the two renderings. Bubbles and pearls stand still, and hiding the
    // texts is the one difference there can be.
    const engine::Image ohne = canvas->render_to_image(*tree->root(), 1920, 1080, {0, 0, 0, 1});
    EXPECT_TRUE(mit.pixels() == ohne.pixels());
}

// The packaged pictures, in both languages (the screen has no text).
struct LadebildschirmBild : BildschirmFixture {};

TEST_F(LadebildschirmBild, WithThePackagedPicturesInGermanAndArabic) {
    // The folder has to go first, because a link cannot be created under a name that already
    // exists.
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
        // About 0.83 s at 60 frames a second, well before the change to the menu.
        frame(50);
        auto* lade = screen_as<Ladebildschirm>();
        ASSERT_NE(lade, nullptr);
        EXPECT_NE(dynamic_cast<engine::TextureRect*>(lade->find_child("logo")), nullptr);
        aufnahme("ladebildschirm_" + sprache);
    }
}

// The real main menu after the loading screen, on the packaged pictures.
struct LadebildschirmVorrat : HauptmenueFixture {
    using Status = engine::TextureCache::Status;
    // Owned by the registry and replaced with each call of oeffnen(), so no test may keep the old
    // value over such a call.
    engine::TextureCache* cache = nullptr;

    // Until every background load of the loading screen has ended.
    void oeffnen(engine::BackgroundLoader::Decoder decoder = {},
                 const std::string& sprache = "de") {
        // A test that opens twice, once per language, finds the link already in place the second
        // time.
        if (!std::filesystem::is_symlink(packaged.path() / "assets/ki"))
            echte_bilder();
        dienste_starten(sprache);
        paket_inhalt();
        cache = Registry::set(Bilder::kName,
                              std::make_unique<engine::TextureCache>(2, std::move(decoder)));
        tree->change_screen(std::make_unique<Ladebildschirm>(*router));
        frame();
        // No frames while the workers decode: a slow machine must not run
        // the loading screen's clock out before they are done.
        for (int i = 0; i < 20000 && !fertig(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            cache->poll();
        }
        ASSERT_TRUE(fertig());
        // The parade's sprites decode one a frame.
        frame(static_cast<int>(Hauptmenue::vorab_arten().size()));
        // The frames for the sprites do count against the minimum time; this makes sure that they
        // have not already opened the menu.
        ASSERT_NE(screen_as<Ladebildschirm>(), nullptr);
    }
    bool fertig() const {
        const auto bilder = Hauptmenue::vorab_bilder();
        return std::all_of(bilder.begin(), bilder.end(), [this](const Bilder::Name& b) {
            const Status s = cache->status(b.name, b.vorschau);
            // A failed load has ended as well. Without this the test with the failing decoder
            // would wait until the limit and then fail here.
            return s == Status::Loaded || s == Status::Failed;
        });
    }
    void bis_zum_menue() {
        // At most 200 frames, over 3 s, so a menu that does not open fails the test and does not
        // hang it.
        for (int i = 0; i < 200 && !screen_as<Hauptmenue>(); ++i)
            frame();
        ASSERT_NE(screen_as<Hauptmenue>(), nullptr);
    }
    const engine::Texture* bild_von(const char* name) const {
        auto* rect = dynamic_cast<engine::TextureRect*>(screen()->find_child(name, false));
        return rect ? rect->texture().get() : nullptr;
    }
};

TEST_F(LadebildschirmVorrat, TheMenuOpensOnThePicturesLoadedDuringTheWaitAndLetsThemGo) {
    for (const std::string sprache : {"de", "ar"}) {
        oeffnen({}, sprache);
        const auto bilder = Hauptmenue::vorab_bilder();
        for (const char* name : {Hauptmenue::HINTERGRUND, Hauptmenue::LOGO, "ui_knopf_start"})
            EXPECT_TRUE(std::any_of(bilder.begin(), bilder.end(), [&](const Bilder::Name& b) {
                return b.name == name;
            })) << name;
        // Held by the loading screen alone: the test only watches them.
        std::map<std::string, std::weak_ptr<engine::Texture>> geladen;
        for (const Bilder::Name& b : bilder) {
            EXPECT_EQ(cache->status(b.name, b.vorschau), Status::Loaded) << b.name;
            // The prefix keeps a preview and the full picture of the same name apart. The shared
            // pointer from get() ends with this statement and leaves just the weak one.
            geladen[(b.vorschau ? "vorschau/" : "") + b.name] = cache->get(b.name, b.vorschau);
        }
        // The raw address is for comparison only: the same address in the menu shows that it took
        // over this very texture.
        const engine::Texture* grund = geladen[Hauptmenue::HINTERGRUND].lock().get();
        ASSERT_NE(grund, nullptr);
        // The parade's species are decoded by now and held for the menu.
        const auto arten = Hauptmenue::vorab_arten();
        ASSERT_FALSE(arten.empty());
        std::map<std::string, std::weak_ptr<const engine::Image>> sprites;
        for (const auto& art : arten) {
            sprites[art->id] = art->sprite();
            EXPECT_FALSE(sprites[art->id].expired()) << art->id;
        }

        bis_zum_menue();
        EXPECT_EQ(bild_von("hintergrund"), grund);
        // Each one is the menu's own now: none was decoded again, none was in vain.
        for (const auto& [name, bild] : geladen)
            EXPECT_FALSE(bild.expired()) << name;
        // The parade uploads its sprites; their decoded copies go with the hand-over.
        for (const auto& [id, sprite] : sprites)
            EXPECT_TRUE(sprite.expired()) << id;
        aufnahme("hauptmenue_nach_ladebildschirm_" + sprache);

        tree->change_screen(std::make_unique<engine::Control>("anderswo"));
        // The frame lets the tree drop the replaced menu; after that a texture still alive would
        // have an owner outside it.
        frame();
        for (const auto& [name, bild] : geladen)
            EXPECT_TRUE(bild.expired()) << name;
    }
}

TEST_F(LadebildschirmVorrat, ALoadingScreenReplacedBeforeItShowsLetsItsPicturesGo) {
    echte_bilder();
    dienste_starten("de");
    paket_inhalt();
    cache = Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>(2));
    // As the game's start asks for them, before the screen is made.
    Ladebildschirm::vorab_laden(*cache);
    // Stops at success and failure alike; the check for a living picture below tells the two
    // apart.
    for (int i = 0; i < 20000 && cache->status(Ladebildschirm::BILD) == Status::InProgress; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache->poll();
    }
    std::weak_ptr<engine::Texture> bild = cache->get(Ladebildschirm::BILD);
    ASSERT_FALSE(bild.expired());
    tree->change_screen(std::make_unique<Ladebildschirm>(*router));
    // Replaced with no frame in between, so the loading screen goes before it has drawn anything
    // and still has to release what was loaded for it.
    tree->change_screen(std::make_unique<engine::Control>("anderswo"));
    frame();
    EXPECT_EQ(screen()->name(), "anderswo");
    EXPECT_TRUE(bild.expired());
}

TEST_F(LadebildschirmVorrat, AFailedLoadLeavesTheMenuToLoadItsPicturesItself) {
    // A decoder that returns no image makes the background loads fail, while the files themselves
    // stay readable.
    oeffnen([](const std::filesystem::path&) { return std::optional<engine::Image>(); });
    EXPECT_EQ(cache->status(Hauptmenue::HINTERGRUND), Status::Failed);
    bis_zum_menue();
    // The menu shows its pictures all the same, so it must fall back to loading them by another
    // way than this decoder.
    EXPECT_NE(bild_von("hintergrund"), nullptr);
    EXPECT_NE(bild_von("logo"), nullptr);
}

}  // namespace
}  // namespace glimmaro::test
