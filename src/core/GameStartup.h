#pragma once

// Brings the game up: creates the long-lived singletons in the order they
// depend on each other, registers them by name and opens the first screen;
// tears them down again in reverse order. The app's main loop calls
// `frame` once per frame.

#include <memory>

#include "core/AudioDirector.h"

namespace engine {
class App;
class AudioMixer;
class Os;
class SceneTree;
}  // namespace engine

namespace platform {
class GameServices;
}  // namespace platform

namespace glimmaro {

class GameStartup final {
public:
    // Debug options of the command line.
    static constexpr const char* kAuswertungZeigen = "auswertung-zeigen";
    static constexpr const char* kTelefonRaender = "telefon-raender";

    struct Services {
        engine::Os& os;
        engine::SceneTree& tree;
        engine::AudioMixer& mixer;
        // How the director finds a button's press signal; null: every
        // engine Button.
        AudioDirector::PressSignal press_signal;
        // The running app, for the interface start-up; null in tests.
        engine::App* app = nullptr;
        // The phone's game service; null: the device's own, which the
        // desktop does not have.
        std::shared_ptr<platform::GameServices> game_services = nullptr;
    };

    // Before the window opens: the loading screen's pictures start decoding
    // while the window and the graphics driver come up. `start` does it
    // when nobody did.
    static void prepare();
    // Creates and registers every singleton, then opens the first screen.
    // Logs each content problem found on the way. False when a singleton
    // that the game cannot run without is missing afterwards.
    static bool start(const Services& services);
    // Per frame, also while paused: network answers and the audio director.
    static void frame(double delta);
    // Frees the singletons, last started first.
    static void stop();
};

}  // namespace glimmaro
