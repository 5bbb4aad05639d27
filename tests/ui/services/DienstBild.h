#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../../engine/render/GlTestContext.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/os/Os.h"
#include "engine/render/TextureCache.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro::test {

// Headless pictures of the service windows as a player sees them: the
// interface started in a language on a 1920 x 1080 phone-shaped view with
// the kit's background, what `bauen` adds on top, a few frames, then the
// picture, kept as screenshots/<name>_<sprache>.png in the build folder.
struct DienstBildTest : engine::test::GlTest {
    std::filesystem::path old_packaged = engine::DataRoots::packaged();

    void SetUp() override {
        engine::test::GlTest::SetUp();
        engine::DataRoots::set_packaged(data_dir());
    }
    void TearDown() override {
        engine::DataRoots::set_packaged(old_packaged);
        engine::test::GlTest::TearDown();
    }

    // `pruefen` looks at the tree before it goes.
    engine::Image aufnehmen(const std::string& name, const std::string& sprache,
                            const std::function<void(engine::Node&)>& bauen,
                            const std::function<void(engine::Node&)>& pruefen = {}) {
        Registry::set(std::make_unique<SafeArea>(true));
        Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        UiTheme::zuruecksetzen();
        engine::Image bild;
        {
            engine::SceneTree tree;
            engine::Os os({"--sprache=" + sprache});
            UiBoot boot(UiBoot::Umgebung{tree, os, nullptr, nullptr, {}});
            boot.gui().set_window_size({1920, 1080});
            boot.start();
            auto* grund = tree.root()->add_child<engine::Control>("grund");
            grund->set_offsets_preset(engine::LayoutPreset::FullRect);
            UiTheme::background(*grund);
            bauen(*tree.root());
            for (int i = 0; i < 6; ++i)
                tree.step(1.0 / 60.0);
            bild = canvas->render_to_image(*tree.root(), 1920, 1080, {0, 0, 0, 1});
            if (pruefen)
                pruefen(*tree.root());
            while (tree.root()->child_count() > 0)
                tree.root()->remove_child(tree.root()->child(0));
        }
        const auto out = data_dir().parent_path() / "screenshots";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(engine::ImageCodec::save_png(bild, out / (name + "_" + sprache + ".png")));
        Registry::reset(Bilder::kName);
        Registry::reset(SafeArea::kName);
        return bild;
    }
};

}  // namespace glimmaro::test
