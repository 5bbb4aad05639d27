#pragma once

// A small game with its interface for tests of whole screens: content and a
// save in a temporary folder (SpielWelt), a packaged folder of its own with
// the staged fonts, shaders and translations and room for the pictures a
// test draws, a 1920 x 1080 view with the desktop margins, the router and
// the interface start-up in a chosen language. First-visit tours count as
// seen unless a test asks for one. Needs GL (skips without it), since the
// screens load pictures and shaders.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "../engine/render/GlTestContext.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SceneRouter.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/TextureCache.h"
#include "support/SpielWelt.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"

namespace glimmaro::test {

struct BildschirmFixture : engine::test::GlTest {
    TempDir packaged;
    std::filesystem::path old_packaged = engine::DataRoots::packaged();
    std::unique_ptr<SpielWelt> welt;
    std::unique_ptr<engine::Os> os;
    std::unique_ptr<engine::SceneTree> tree;
    std::unique_ptr<UiBoot> boot;
    SceneRouter* router = nullptr;

    void SetUp() override {
        engine::test::GlTest::SetUp();
        if (IsSkipped())
            return;
        engine::DataRoots::set_packaged(packaged.path());
        std::filesystem::create_directories(packaged.path() / "assets/ki/vorschau");
        for (const char* teil : {"assets/fonts", "assets/shaders", "translations"})
            std::filesystem::create_directory_symlink(data_dir() / teil, packaged.path() / teil);
        welt = std::make_unique<SpielWelt>();
        UiTheme::zuruecksetzen();
    }

    void TearDown() override {
        boot.reset();
        tree.reset();
        os.reset();
        welt.reset();
        UiTheme::zuruecksetzen();
        engine::DataRoots::set_packaged(old_packaged);
        engine::test::GlTest::TearDown();
    }

    // After the content is written: loads it, then starts the interface.
    void starten(const std::string& sprache = "de") {
        welt->load();
        auto& tour = welt->daten()[EinsteigerTour::FELD];
        for (const char* id : EinsteigerTour::ALLE) {
            if (!tour.contains(id) && !offene_touren.count(id))
                tour[id] = true;
        }
        os = std::make_unique<engine::Os>(std::vector<std::string>{"--sprache=" + sprache});
        tree = std::make_unique<engine::SceneTree>();
        Registry::set(std::make_unique<SafeArea>(false));
        Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        boot = std::make_unique<UiBoot>(UiBoot::Umgebung{*tree, *os, nullptr, nullptr, {}});
        boot->gui().set_window_size({1920, 1080});
        boot->start();
        router = Registry::set(std::make_unique<SceneRouter>(tree.get()));
        router->bind_current_world_id(
            [this]() -> std::string& { return welt->state->current_world_id; });
    }
    // Before `starten`: that tour has not been seen.
    void tour_zeigen(const std::string& id) { offene_touren.insert(id); }
    std::set<std::string> offene_touren;

    // A packaged picture "assets/ki/<name>.png" drawn by `maler(x, y)`.
    void bild(const std::string& name, int w, int h,
              const std::function<engine::Pixel(int, int)>& maler) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                image.set_pixel(x, y, maler(x, y));
        }
        ASSERT_TRUE(
            engine::ImageCodec::save_png(image, packaged.path() / "assets/ki" / (name + ".png")));
    }
    // A round picture of one colour on a clear ground.
    void scheibe(const std::string& name, int d, engine::Pixel farbe) {
        bild(name, d, d, [=](int x, int y) {
            const double dx = x - d / 2.0, dy = y - d / 2.0;
            return dx * dx + dy * dy <= d * d / 4.0 ? farbe : engine::Pixel{0, 0, 0, 0};
        });
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            tree->step(1.0 / 60.0);
    }
    engine::Node* screen() const { return tree->current_screen(); }
    template <class T>
    T* screen_as() const {
        return dynamic_cast<T*>(tree->current_screen());
    }

    void tap(engine::Vec2 at) {
        tree->push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
        tree->push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
    }
    void tap(const engine::Control* c) {
        ASSERT_NE(c, nullptr);
        tap(c->global_rect().center());
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        using Type = engine::InputEvent::Type;
        tree->push_input(engine::InputEvent::pointer(Type::PointerPress, from));
        for (int i = 1; i <= steps; ++i) {
            auto e = engine::InputEvent::pointer(Type::PointerMotion,
                                                 from.lerp(to, static_cast<double>(i) / steps));
            e.pressed = true;
            tree->push_input(e);
        }
        tree->push_input(engine::InputEvent::pointer(Type::PointerRelease, to));
    }

    // The whole view as a picture, also kept in the build's screenshots folder.
    engine::Image aufnahme(const std::string& datei) {
        engine::Image image = canvas->render_to_image(*tree->root(), 1920, 1080, {0, 0, 0, 1});
        const auto out = data_dir().parent_path() / "screenshots";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(engine::ImageCodec::save_png(image, out / (datei + ".png")));
        return image;
    }
};

}  // namespace glimmaro::test
