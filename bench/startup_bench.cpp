// The game's start as it ships, in its desktop window (headless, 1280 x 720):
// from nothing to the loading screen's first frame, and on to the main
// menu's first frame, paced at the App's frame cap. The loading screen holds
// for its minimum time by design; what start-up costs on top of that is
// `beyond_wait_s`; `game_s` is the window and the game's start before the
// first frame, `handover_frame_s` the frame that builds and draws the menu,
// `longest_loading_frame_s` the slowest loading-screen frame after its first.
// Each iteration starts from scratch (window, GL context,
// save, content, fonts); the first run of a fresh process is the coldest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "ShippedGame.h"
#include "engine/io/Files.h"
#include "ui/menu/Ladebildschirm.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_StartToMainMenu(benchmark::State& state) {
    const auto user = std::filesystem::temp_directory_path() / "glimmaro_startup_bench";
    engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
    engine::DataRoots::set_user(user);
    double first_s = 0, menu_s = 0, beyond_s = 0, game_s = 0, handover_s = 0;
    double longest_loading_s = 0;  // of the loading screen's frames after its first
    double cold_beyond_s = -1;     // of the first run
    for (auto _ : state) {
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        const Clock::time_point start = Clock::now();
        ShippedGame game;
        if (const char* failed = game.start()) {
            state.SkipWithError(failed);
            return;
        }
        engine::App& app = game.app();
        engine::CanvasRenderer* canvas = game.canvas();
        // Each frame waits for the GPU, so that a frame counts once it is drawn.
        auto frame = [&] {
            const Clock::time_point begun = Clock::now();
            app.run_frame();
            benchmark::DoNotOptimize(canvas->capture_region({0, 0, 1, 1}));
            const Clock::time_point drawn = Clock::now();
            if (app.max_fps() > 0) {
                std::this_thread::sleep_until(begun +
                                              std::chrono::microseconds(1000000 / app.max_fps()));
            }
            return drawn;
        };
        game_s += std::chrono::duration<double>(Clock::now() - start).count();
        Clock::time_point drawn = frame();
        first_s += std::chrono::duration<double>(drawn - start).count();
        // The main menu takes over within a step, so it is drawn in the same frame.
        for (int left = 10 * 60;
             dynamic_cast<glimmaro::Ladebildschirm*>(app.tree().current_screen()) != nullptr;
             --left) {
            if (left == 0) {
                state.SkipWithError("the loading screen never handed over");
                return;
            }
            const Clock::time_point begun = Clock::now();
            drawn = frame();
            const double took = std::chrono::duration<double>(drawn - begun).count();
            if (dynamic_cast<glimmaro::Ladebildschirm*>(app.tree().current_screen()) == nullptr) {
                handover_s += took;
            } else {
                longest_loading_s = std::max(longest_loading_s, took);
            }
        }
        const double total = std::chrono::duration<double>(drawn - start).count();
        menu_s += total;
        beyond_s += total - glimmaro::Ladebildschirm::MINDESTDAUER;
        if (cold_beyond_s < 0) {
            cold_beyond_s = total - glimmaro::Ladebildschirm::MINDESTDAUER;
        }
        state.SetIterationTime(total);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = game_s / n;
    state.counters["first_frame_s"] = first_s / n;
    state.counters["handover_frame_s"] = handover_s / n;
    state.counters["longest_loading_frame_s"] = longest_loading_s;
    state.counters["main_menu_s"] = menu_s / n;
    state.counters["beyond_wait_s"] = beyond_s / n;
    state.counters["cold_beyond_wait_s"] = cold_beyond_s;
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_StartToMainMenu)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
