// The start of the game and its main menu.
//
// BM_ColdStartToMainMenu: a fresh process (forked, so nothing of an earlier
// run is cached) opens the desktop window with its renderer (headless,
// 1280 x 720), starts every singleton, opens the main menu at once instead
// of the loading screen (whose minimum time is a wait, not work) and runs
// frames until the menu has taken its first frame and takes input. Wall
// time, from before the window to after that frame.
//
// BM_MainMenuFrame: one frame of the underwater main menu with its backdrop,
// the phantom parade and the sand bank: every update and the draw lists
// rebuilt for that frame as the renderer asks for them, without drawing.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/App.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/CanvasRenderer.h"

namespace {

using glimmaro::GameStartup;
using glimmaro::Registry;
using glimmaro::SceneRouter;

// A fresh user data folder: a new player.
std::filesystem::path fresh_user_folder() {
    const auto user = std::filesystem::temp_directory_path() /
                      ("glimmaro_menu_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
    engine::DataRoots::set_user(user);
    return user;
}

bool is_main_menu(const engine::SceneTree& tree) {
    const engine::Node* screen = tree.current_screen();
    return screen && screen->name() == SceneRouter::screen_id(SceneRouter::Ziel::MainMenu);
}

// In the forked child: seconds to the menu's first frame; < 0 on failure.
double start_to_menu() {
    const auto start = std::chrono::steady_clock::now();
    engine::Os os(std::vector<std::string>{"--headless"});
    os.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
    engine::App app(engine::App::options_from(os), os);
    if (!app.start([] { return engine::CanvasRenderer::create(); }) || !app.renderer())
        return -1;
    engine::AudioMixer mixer;
    if (!GameStartup::start({os, app.tree(), mixer, nullptr, &app}))
        return -2;
    app.add_poller([](double delta) { GameStartup::frame(delta); });
    Registry::get<SceneRouter>()->go_to_main_menu();
    // Its first frame builds it (at the flush) and draws it.
    for (int i = 0; i < 10 && !is_main_menu(app.tree()); ++i)
        app.run_frame();
    if (!is_main_menu(app.tree()))
        return -3;
    app.run_frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ColdStartToMainMenu(benchmark::State& state) {
    for (auto _ : state) {
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe_fds[0]);
            const auto user = fresh_user_folder();
            const double seconds = start_to_menu();
            std::filesystem::remove_all(user);
            const bool written = ::write(pipe_fds[1], &seconds, sizeof seconds) == sizeof seconds;
            ::_exit(written ? 0 : 1);
        }
        ::close(pipe_fds[1]);
        double seconds = -4;
        if (child < 0 || ::read(pipe_fds[0], &seconds, sizeof seconds) != sizeof seconds)
            seconds = -4;
        ::close(pipe_fds[0]);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        if (seconds < 0) {
            const std::string why = "the child did not reach the main menu (" +
                                    std::to_string(static_cast<int>(seconds)) + ")";
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ColdStartToMainMenu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    const auto user = fresh_user_folder();
    engine::Os os(std::vector<std::string>{"--headless"});
    os.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
    engine::SceneTree tree;
    engine::AudioMixer mixer;
    if (!GameStartup::start({os, tree, mixer, nullptr})) {
        state.SkipWithError("the game did not start");
        return;
    }
    Registry::get<SceneRouter>()->go_to_main_menu();
    const double dt = 1.0 / 60.0;
    // A few seconds: the pictures arrive and the parade is under way.
    for (int i = 0; i < 300; ++i) {
        GameStartup::frame(dt);
        tree.step(dt);
    }
    if (!is_main_menu(tree)) {
        state.SkipWithError("no main menu");
        return;
    }
    std::size_t items = 0;
    for (auto _ : state) {
        GameStartup::frame(dt);
        tree.step(dt);
        items = 0;
        for (const engine::CanvasDrawItem& d : engine::CanvasOrder::collect_tree(tree)) {
            const double pixels_per_unit = std::sqrt(std::fabs(d.transform.determinant()));
            benchmark::DoNotOptimize(d.item->draw_list(pixels_per_unit).vertices().size());
            ++items;
        }
    }
    state.counters["items"] = static_cast<double>(items);
    tree.change_screen(nullptr);
    tree.flush();
    GameStartup::stop();
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
