// One frame of a running dive on the level with the most fish at once.
//
// BM_DiveFrame: every update of the scene (diver, fish, world, display) and
// the draw lists rebuilt for that frame as the renderer asks for them,
// without drawing them. The level's own cast swims in first; then the spawn
// director is held still and the sea is thinned out or filled up with copies
// of its fish to 10, 50, 100 or 200 fish.
//
// BM_DiveInTheApp: the whole game as it ships, in its desktop window
// (headless, 1280 x 720) with its renderer, on that level with its own cast:
// the frame as the App runs it, and the memory the process holds (run it on
// its own for a figure of the game alone: --benchmark_filter=InTheApp). It
// runs once with a fixed count of frames, so the figure is of one dive.

#include <benchmark/benchmark.h>

#include <SDL_keycode.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ShippedGame.h"

#include "content/ContentDB.h"
#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/App.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/CanvasRenderer.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/SpawnDirector.h"
#include "gameplay/world/DiveScene.h"

namespace {

std::string busiest_level(const glimmaro::ContentDB& content) {
    std::string best;
    std::int64_t most = -1;
    for (const auto& world : content.worlds_in_order()) {
        std::int64_t n = 0;
        for (const auto& row : world->spawn_table)
            n += row.max_concurrent;
        if (n > most) {
            most = n;
            best = world->id;
        }
    }
    return best;
}

// Copies of the fish already there (species, layer, bounds) near where they
// swim, or the last ones freed, until `count` fish swim.
void set_fish_count(engine::SceneTree& tree, engine::Rng& rng, std::size_t count) {
    std::vector<glimmaro::Fish*> fish;
    for (engine::Node* node : tree.get_nodes_in_group("fish")) {
        if (auto* f = dynamic_cast<glimmaro::Fish*>(node); f != nullptr && f->species) {
            fish.push_back(f);
        }
    }
    for (std::size_t i = count; i < fish.size(); ++i) {
        fish[i]->queue_free();
    }
    for (std::size_t i = 0; !fish.empty() && fish.size() + i < count; ++i) {
        const glimmaro::Fish& model = *fish[i % fish.size()];
        auto copy = std::make_unique<glimmaro::Fish>();
        copy->setup(model.species, model.bounds, model.depth_layer, rng);
        copy->ebene_rahmen = model.ebene_rahmen;
        copy->vorderer_boden = model.vorderer_boden;
        copy->massstab = model.massstab;
        copy->glow = model.glow;
        copy->set_position(model.position() + engine::Vec2{rng.randf_range(-200.0, 200.0),
                                                           rng.randf_range(-80.0, 80.0)});
        copy->anchor = copy->position();
        model.parent()->add_child(std::move(copy));
    }
    tree.flush();
}

// A figure of /proc/self/status ("VmRSS", "VmHWM") in megabytes; 0 when unread.
double process_megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == key + ":") {
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// A fresh user data folder per run, gone after it.
struct FreshUserFolder {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "glimmaro_dive_bench";
    FreshUserFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
        engine::DataRoots::set_user(path);
    }
    ~FreshUserFolder() { std::filesystem::remove_all(path); }
};

void BM_DiveInTheApp(benchmark::State& state) {
    const FreshUserFolder user;
    ShippedGame game;
    if (const char* failed = game.start()) {
        state.SkipWithError(failed);
        return;
    }
    engine::App& app = game.app();
    // The game always shows its loading screen first; it lets go of the
    // pictures it had loaded ahead when it leaves.
    app.run_frame();
    const std::string level = busiest_level(*glimmaro::Registry::get<glimmaro::ContentDB>());
    glimmaro::Registry::get<glimmaro::SceneRouter>()->start_dive(level);
    app.run_frame();
    auto* dive = dynamic_cast<glimmaro::DiveScene*>(app.tree().current_screen());
    if (!dive) {
        state.SkipWithError("no dive");
        return;
    }
    app.tree().push_input(engine::InputEvent::key_event(SDLK_RIGHT, true));
    for (int i = 0; i < 300; ++i) {
        app.run_frame();
    }
    for (auto _ : state) {
        app.run_frame();
        if (!dive->dive_active()) {
            state.SkipWithError("the dive ended during the run");
            break;
        }
    }
    const engine::Renderer::Stats& stats = game.canvas()->renderer().stats();
    state.counters["fish"] = static_cast<double>(app.tree().get_nodes_in_group("fish").size());
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["uploaded_vertices"] = stats.uploaded_vertices;
    state.counters["resident_mb"] = process_megabytes("VmRSS");
    state.counters["peak_mb"] = process_megabytes("VmHWM");
    state.SetLabel(level);
}
BENCHMARK(BM_DiveInTheApp)->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_DiveFrame(benchmark::State& state) {
    const FreshUserFolder user;
    engine::Os os(std::vector<std::string>{"--headless"});
    os.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
    engine::SceneTree tree;
    engine::AudioMixer mixer;
    if (!glimmaro::GameStartup::start({os, tree, mixer, nullptr})) {
        state.SkipWithError("the game did not start");
        return;
    }
    const std::string level = busiest_level(*glimmaro::Registry::get<glimmaro::ContentDB>());
    glimmaro::Registry::get<glimmaro::SceneRouter>()->start_dive(level);
    const double dt = 1.0 / 60.0;
    tree.step(dt);
    auto* dive = dynamic_cast<glimmaro::DiveScene*>(tree.current_screen());
    if (!dive) {
        state.SkipWithError("no dive");
        return;
    }
    // Swimming right keeps the camera, the parallax and the guests moving;
    // a few seconds first let the cast settle in.
    tree.push_input(engine::InputEvent::key_event(SDLK_RIGHT, true));
    for (int i = 0; i < 300; ++i) {
        glimmaro::GameStartup::frame(dt);
        tree.step(dt);
    }
    const std::size_t level_cast = tree.get_nodes_in_group("fish").size();
    if (glimmaro::SpawnDirector* director = dive->director()) {
        director->set_process(false);
        set_fish_count(tree, director->rng(), static_cast<std::size_t>(state.range(0)));
    }
    for (auto _ : state) {
        glimmaro::GameStartup::frame(dt);
        tree.step(dt);
        for (const engine::CanvasDrawItem& d : engine::CanvasOrder::collect_tree(tree)) {
            const double pixels_per_unit = std::sqrt(std::fabs(d.transform.determinant()));
            benchmark::DoNotOptimize(d.item->draw_list(pixels_per_unit).vertices().size());
        }
        if (!dive->dive_active()) {
            state.SkipWithError("the dive ended during the run");
            break;
        }
    }
    state.counters["fish"] = static_cast<double>(tree.get_nodes_in_group("fish").size());
    state.counters["level_cast"] = static_cast<double>(level_cast);
    state.SetLabel(level);
    tree.change_screen(nullptr);
    tree.flush();
    glimmaro::GameStartup::stop();
}
BENCHMARK(BM_DiveFrame)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
