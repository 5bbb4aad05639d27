#pragma once

// The game as it ships, for the benches: its desktop window (headless,
// 1280 x 720) with its renderer, the game's start-up over it and the
// game's frame among the App's pollers; no remote values are fetched. The
// data folders are the caller's to set first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameStartup.h"
#include "core/RemoteValues.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/os/App.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasRenderer.h"

class ShippedGame {
public:
    ShippedGame() : app_(engine::App::options_from(os_), os_) {
        os_.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
    }
    ~ShippedGame() {
        if (started_) {
            app_.tree().change_screen(nullptr);
            app_.tree().flush();
            glimmaro::GameStartup::stop();
        }
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    // Null when the game runs, else what failed.
    const char* start() {
        glimmaro::GameStartup::prepare();
        if (!app_.start([] { return engine::CanvasRenderer::create(); }) || !canvas()) {
            return "no window with a renderer";
        }
        if (!glimmaro::GameStartup::start({os_, app_.tree(), mixer_, nullptr, &app_})) {
            return "the game did not start";
        }
        started_ = true;
        app_.add_poller([](double delta) { glimmaro::GameStartup::frame(delta); });
        return nullptr;
    }

    engine::App& app() { return app_; }
    engine::CanvasRenderer* canvas() {
        return dynamic_cast<engine::CanvasRenderer*>(app_.renderer());
    }

private:
    engine::Os os_{std::vector<std::string>{"--headless"}};
    engine::App app_;
    engine::AudioMixer mixer_;
    bool started_ = false;
};
