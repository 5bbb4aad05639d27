#pragma once

// The real game started as the app starts it, headless in a drawn window of
// 1280 x 720, with photos taken from what the renderer draws; stopped again
// after each test. The fixture of the end-to-end tests.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/UiBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/os/Os.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/world/FotoQuelle.h"
#include "support/TestPaths.h"

namespace glimmaro::test {

class SpielTest : public engine::test::GlTest {
protected:
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override {
        engine::test::GlTest::SetUp();
        if (IsSkipped())
            return;
        engine::DataRoots::set_packaged(data_dir());
        engine::DataRoots::set_user(user.path());
        os.set_env_override(RemoteValues::kAddressVariable, std::nullopt);
        ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
        Registry::get<UiBoot>()->gui().set_window_size(display.window_size());
        Registry::set(std::make_unique<FotoQuelle>(canvas.get()));
    }
    void TearDown() override {
        if (IsSkipped())
            return;
        tree.change_screen(nullptr);
        tree.flush();
        GameStartup::stop();
        Registry::reset(FotoQuelle::kName);
        engine::test::GlTest::TearDown();
    }

    // One frame as the app runs it, drawn.
    void frame() {
        GameStartup::frame(kDt);
        tree.step(kDt);
        canvas->render_frame(tree, display);
    }

    TempDir user;
    engine::Os os{std::vector<std::string>{"--headless"}};
    engine::SceneTree tree;
    engine::AudioMixer mixer;
    engine::Display display;
};

}  // namespace glimmaro::test
