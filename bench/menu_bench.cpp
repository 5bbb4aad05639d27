// The start of the game and its main menu.
//
// BM_ColdStartToMainMenu: a fresh process (forked, so nothing of an earlier
// run is cached) opens the desktop window with its renderer (headless,
// 1280 x 720), starts every singleton, opens the main menu at once instead
// of the loading screen (whose minimum time is a wait, not work) and runs
// frames until the menu has taken its first frame and takes input. Wall
// time, from before the window to after that frame.
//
// BM_MainMenuFrame: one frame of the underwater main menu of a returning
// player with its backdrop, the phantom parade and the sand bank, in the
// game's window: every update and the draw lists rebuilt for that frame as
// the renderer asks for them, without drawing. BM_MainMenuInTheApp: the
// same frame as the App runs it, drawing included.

#include <benchmark/benchmark.h>

#include "ShippedGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Auswertung.h"
#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/App.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/CanvasRenderer.h"
#include "ui/EinsteigerTour.h"
#include "ui/menu/Hauptmenue.h"

namespace {

using glimmaro::GameStartup;
using glimmaro::Registry;
using glimmaro::SceneRouter;

// A fresh user data folder while it lives.
struct UserFolder {
    UserFolder()
        : path(std::filesystem::temp_directory_path() /
               ("glimmaro_menu_bench_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
        engine::DataRoots::set_user(path);
    }
    ~UserFolder() { std::filesystem::remove_all(path); }
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;
    std::filesystem::path path;
};

// A returning player of a few weeks, as the menu's screenshots show it:
// stars on the first levels, three badges reached and two of them
// favourites on the sand bank, every tour seen and the analytics question
// answered, so no opening window covers the menu.
void returning_player() {
    using engine::Value;
    Value& d = Registry::get<glimmaro::SaveSystem>()->data();
    d["shells"] = 12450;
    Value welten = Value::object();
    for (int i = 1; i <= 4; ++i)
        welten["korallenriff_" + std::to_string(i)] = Value{{"stars", 3}};
    d["worlds"] = welten;
    d["profil"] = Value{{"name", "Nemo"},
                        {"lieblingsabzeichen", Value::array({"sterne_1", "tauchgaenge_1"})}};
    d["erfolge"] = Value::array({"drei_sterne_1", "sterne_1", "tauchgaenge_1"});
    d["statistik"] = Value{{"tauchgaenge", 12}};
    d["videohinweis"] = Value{{"video", true}};
    d[glimmaro::Auswertung::FELD] = false;
    for (const char* tour : glimmaro::EinsteigerTour::ALLE)
        d[glimmaro::EinsteigerTour::FELD][tour] = true;
}

bool is_main_menu(const engine::SceneTree& tree) {
    const engine::Node* screen = tree.current_screen();
    return screen && screen->name() == SceneRouter::screen_id(SceneRouter::Ziel::MainMenu);
}

// Seconds of the start's two parts; the first is < 0 on a failure.
struct StartZeiten {
    double spiel = -1;  // the window and its renderer, every singleton, save and content
    double menue = 0;   // the menu's build and its first frame
};

// In the forked child.
StartZeiten start_to_menu() {
    using Clock = std::chrono::steady_clock;
    auto seit = [](Clock::time_point t) {
        return std::chrono::duration<double>(Clock::now() - t).count();
    };
    StartZeiten z;
    auto t = Clock::now();
    ShippedGame game;
    if (game.start())
        return z;
    returning_player();
    const double spiel = seit(t);
    t = Clock::now();
    engine::App& app = game.app();
    Registry::get<SceneRouter>()->go_to_main_menu();
    // Its first frame builds it (at the flush) and draws it.
    for (int i = 0; i < 10 && !is_main_menu(app.tree()); ++i)
        app.run_frame();
    if (!is_main_menu(app.tree()))
        return z;
    app.run_frame();
    z.menue = seit(t);
    z.spiel = spiel;
    return z;
}

void BM_ColdStartToMainMenu(benchmark::State& state) {
    StartZeiten summe{0, 0};
    for (auto _ : state) {
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe_fds[0]);
            StartZeiten z;
            {
                const UserFolder user;
                z = start_to_menu();
            }
            const bool written = ::write(pipe_fds[1], &z, sizeof z) == sizeof z;
            ::_exit(written ? 0 : 1);
        }
        ::close(pipe_fds[1]);
        StartZeiten z;
        if (child < 0 || ::read(pipe_fds[0], &z, sizeof z) != sizeof z)
            z.spiel = -1;
        ::close(pipe_fds[0]);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        if (z.spiel < 0) {
            state.SkipWithError("the child did not reach the main menu");
            return;
        }
        state.SetIterationTime(z.spiel + z.menue);
        summe.spiel += z.spiel;
        summe.menue += z.menue;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = 1000 * summe.spiel / n;
    state.counters["menu_ms"] = 1000 * summe.menue / n;
}
BENCHMARK(BM_ColdStartToMainMenu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The game in its headless window with the underwater main menu open for a
// few seconds, so that its pictures are loaded and the parade is under way.
struct MenuInTheApp {
    // The reason it is not there; empty when it is.
    std::string start() {
        if (const char* failed = game.start())
            return failed;
        returning_player();
        Registry::get<SceneRouter>()->go_to_main_menu();
        for (int i = 0; i < 300; ++i)
            game.app().run_frame();
        menu = dynamic_cast<glimmaro::Hauptmenue*>(game.app().tree().current_screen());
        if (!menu || menu->strand() || !menu->find_child("sandbank"))
            return "no underwater main menu with its sand bank";
        return {};
    }
    void counters(benchmark::State& state) const {
        state.counters["phantoms"] = static_cast<double>(menu->parade_unten()->child_count() +
                                                         menu->parade_oben()->child_count());
    }

    UserFolder user;
    ShippedGame game;
    glimmaro::Hauptmenue* menu = nullptr;
};

void BM_MainMenuFrame(benchmark::State& state) {
    MenuInTheApp menu;
    if (const std::string why = menu.start(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::SceneTree& tree = menu.game.app().tree();
    const double dt = 1.0 / 60.0;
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
    menu.counters(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

// The whole frame as the App runs it, drawing included (on this machine
// Mesa's software renderer, which draws on the CPU).
void BM_MainMenuInTheApp(benchmark::State& state) {
    MenuInTheApp menu;
    if (const std::string why = menu.start(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state)
        menu.game.app().run_frame();
    menu.counters(state);
}
BENCHMARK(BM_MainMenuInTheApp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
