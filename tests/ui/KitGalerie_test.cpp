/*
 * Renders the whole kit gallery off screen, once in German and once in Arabic, and compares layout
 * and pixels. SetUp points the packaged root at the real data and registers the safe area and the
 * texture cache; TearDown undoes this. take() boots the UI in one language, runs a few frames,
 * renders, and copies all it needs into a Shot, because the nodes are gone when it returns. The
 * test then works on the two Shots only.
 */
#include "ui/KitGalerie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/render/GlTestContext.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/TextureCache.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/InfoFenster.h"
#include "ui/UiTheme.h"

namespace glimmaro::test {
namespace {

struct KitGalerieTest : engine::test::GlTest {
    std::filesystem::path old_packaged = engine::DataRoots::packaged();
    void SetUp() override {
        engine::test::GlTest::SetUp();
        // The base SetUp can skip the test, and a skip there does not leave this method by itself,
        // so nothing more is set up by hand.
        if (IsSkipped())
            return;
        engine::DataRoots::set_packaged(data_dir());
        Registry::set(std::make_unique<SafeArea>(true));
        Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        UiTheme::zuruecksetzen();
    }
    // GoogleTest runs this after a skipped SetUp too. The base goes last, so the cache is dropped
    // from the registry before the base tears down its part.
    void TearDown() override {
        Registry::reset(Bilder::kName);
        Registry::reset(SafeArea::kName);
        engine::DataRoots::set_packaged(old_packaged);
        engine::test::GlTest::TearDown();
    }

    // Plain values copied out of the gallery, so that two languages can be compared after both
    // trees are destroyed.
    struct Shot {
        engine::Image image;
        engine::Rect2 close;
        engine::Rect2 first_button;
        engine::Rect2 buttons;
        bool window_open = false;
        bool tour_open = false;
    };

    Shot take(const std::string& sprache) {
        Shot shot;
        engine::SceneTree tree;
        // The language is chosen as on the command line, for example "--sprache=ar", and so passes
        // through the same start-up as in the app.
        engine::Os os({"--sprache=" + sprache});
        {
            // Boot refers to the tree and os above and ends with this block, before either of
            // them.
            UiBoot boot(UiBoot::Umgebung{tree, os, nullptr, nullptr, {}});
            boot.gui().set_window_size({1920, 1080});
            boot.start();
            auto* galerie = tree.root()->add_child<KitGalerie>();
            // Window, tour and layout get six frames to come up before the picture and the
            // rectangles are taken.
            for (int i = 0; i < 6; ++i)
                tree.step(1.0 / 60.0);
            shot.image = canvas->render_to_image(*tree.root(), 1920, 1080, {0, 0, 0, 1});
            auto rect = [&](const char* name) {
                auto* c = dynamic_cast<engine::Control*>(galerie->find_child(name));
                // A child that is absent or no Control yields an empty rectangle, so the test
                // fails on its comparisons and does not crash here.
                return c ? c->global_rect() : engine::Rect2{};
            };
            shot.close = rect("schliessen");
            shot.first_button = rect("knopf");
            shot.buttons = rect("knoepfe");
            shot.window_open = galerie->fenster() && galerie->fenster()->is_inside_tree();
            shot.tour_open = galerie->tour() && galerie->tour()->blase_bereit();
            // The gallery leaves while boot and its GUI still exist.
            tree.root()->remove_child(galerie);
            // Kept in the build folder for looking at.
            const auto out = data_dir().parent_path() / "screenshots";
            std::filesystem::create_directories(out);
            EXPECT_TRUE(engine::ImageCodec::save_png(shot.image,
                                                     out / ("kit_galerie_" + sprache + ".png")));
        }
        return shot;
    }
};

// Coordinates are cut to whole pixels, not rounded; p must lie inside the image.
engine::Pixel at(const engine::Image& image, engine::Vec2 p) {
    return image.get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

TEST_F(KitGalerieTest, GermanAndArabicMirrored) {
    const Shot de = take("de");
    const Shot ar = take("ar");
    for (const Shot* s : {&de, &ar}) {
        EXPECT_TRUE(s->window_open);
        EXPECT_TRUE(s->tour_open);
        // The close button keeps the safe-area corner in both directions.
        EXPECT_EQ(s->close.position, (engine::Vec2{115, 22}));
    }
    // The first button starts the row at the reading start.
    EXPECT_LT(de.first_button.center().x, de.buttons.center().x);
    EXPECT_GT(ar.first_button.center().x, ar.buttons.center().x);
    EXPECT_NEAR(de.buttons.position.x, 140, 1);
    // The mirrored counterpart of the line above: the Arabic row ends 140 before the right edge,
    // at 1780, where the German one starts at 140.
    EXPECT_NEAR(1920 - ar.buttons.end().x, 140, 1);
    // Under the veils the plain button is still the kit's mid blue, darkened.
    const engine::Pixel p = at(de.image, de.first_button.center() + engine::Vec2{0, 20});
    EXPECT_LT(p.r, p.b);
    // The packaged porthole picture, not the drawn "<": its brass ring,
    // dimmed by the tour.
    for (const Shot* s : {&de, &ar}) {
        // With the button at (115, 22) this reads the pixel (163, 33).
        const engine::Pixel ring = at(s->image, s->close.position + engine::Vec2{48, 11});
        EXPECT_GT(ring.r, ring.b + 15);
        EXPECT_GT(ring.g, ring.b);
    }
    // The message window's panel lies in the middle of the view.
    const engine::Pixel middle = at(de.image, {960, 540});
    EXPECT_GT(middle.a, 0);
}

}  // namespace
}  // namespace glimmaro::test
