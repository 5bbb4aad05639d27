// Medals of the four metals drawn from the packaged plate and motif
// pictures, earned and open, as a player sees them; the picture is kept as
// screenshots/orden.png in the build folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../engine/render/GlTestContext.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/ErfolgOrden.h"
#include "ui/UiTheme.h"

namespace glimmaro::test {
namespace {

struct OrdenBilderTest : engine::test::GlTest {
    std::filesystem::path old_packaged = engine::DataRoots::packaged();
    engine::TextureCache* cache = nullptr;

    void SetUp() override {
        engine::test::GlTest::SetUp();
        if (IsSkipped())
            return;
        engine::DataRoots::set_packaged(data_dir());
        cache = Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        UiTheme::zuruecksetzen();
    }
    void TearDown() override {
        Registry::reset(Bilder::kName);
        engine::DataRoots::set_packaged(old_packaged);
        engine::test::GlTest::TearDown();
    }
};

TEST_F(OrdenBilderTest, PlateAndMotifOfEveryMetalEarnedAndOpen) {
    constexpr double kSeite = 200;
    const std::vector<std::string> metalle = {"bronze", "silber", "gold", "phantom"};
    engine::SceneTree tree;
    engine::Gui gui(tree);
    std::vector<ErfolgOrden*> orden;
    gui.set_window_size({800, 400});
    for (std::size_t i = 0; i < metalle.size(); ++i) {
        for (int offen = 0; offen < 2; ++offen) {
            const engine::Value abzeichen{
                {"id", "probe_" + metalle[i]}, {"art", "arten"}, {"orden", metalle[i]}};
            auto medaille = ErfolgOrden::fuer(abzeichen, offen == 0);
            medaille->set_position({kSeite * static_cast<double>(i), kSeite * offen});
            medaille->set_size({kSeite, kSeite});
            orden.push_back(tree.root()->add_child(std::move(medaille)));
        }
    }
    // Frames as the game runs them (the tree, the central polls, drawing);
    // two loads run at a time on the workers, so every picture gets its turn.
    for (int i = 0; i < 400; ++i) {
        tree.step(1.0 / 60.0);
        cache->poll();
        ErfolgOrden::abfragen();
        for (ErfolgOrden* m : orden)
            m->draw_list();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const engine::Image bild = canvas->render_to_image(*tree.root(), 800, 400, {0, 0, 0, 1});
    const auto out = data_dir().parent_path() / "screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(engine::ImageCodec::save_png(bild, out / "orden.png"));

    // The plate's rim stands above the drawn hexagon's top corner: there the
    // medal shows metal, where the fallback would leave the background.
    for (std::size_t i = 0; i < metalle.size(); ++i) {
        const int x = static_cast<int>(kSeite * (static_cast<double>(i) + 0.5));
        const engine::Pixel rand = bild.get_pixel(x, static_cast<int>(0.085 * kSeite));
        EXPECT_GT(static_cast<int>(rand.r) + rand.g + rand.b, 300) << metalle[i];
        // An open medal is tinted darker, but its plate is there too.
        const engine::Pixel offen = bild.get_pixel(x, static_cast<int>(1.085 * kSeite));
        EXPECT_GT(static_cast<int>(offen.r) + offen.g + offen.b, 150) << metalle[i];
    }
}

}  // namespace
}  // namespace glimmaro::test
