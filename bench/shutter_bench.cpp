// The main thread's share of one photo with a viewfinder 1600 pixels wide
// (a 2580 px wide window at camera level 9): the shutter press up to the
// photo's booking, and the picture's read-back handed to the album a few
// drawn frames later. Encoding and writing run on the album's worker and
// are not counted. For comparison, the read at full size with the scaling
// on the main thread, as the photo was once taken. The frames' own drawing
// is finished before each timed call (glFinish), so a software renderer's
// drawing of the frame is not counted as the read's.

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/ContentDB.h"
#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/image/LanczosScaler.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlContext.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/SpawnDirector.h"
#include "gameplay/world/DiveScene.h"
#include "gameplay/world/DiveWorld.h"
#include "gameplay/world/FotoQuelle.h"
#include "gameplay/world/Schnappschuss.h"
#include "progression/FotoAlbum.h"
#include "ui/dive/HUD.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The drawn game in a 2580 x 1452 window at window resolution, diving the
// first level with the widest camera.
struct DrawnDive {
    std::unique_ptr<engine::GlContext> gl = engine::GlContext::create();
    std::unique_ptr<engine::CanvasRenderer> canvas =
        gl ? engine::CanvasRenderer::create() : nullptr;
    std::filesystem::path user = std::filesystem::temp_directory_path() / "glimmaro_shutter_bench";
    engine::Os os{std::vector<std::string>{"--headless"}};
    engine::SceneTree tree;
    engine::Display display;
    engine::Gui gui{tree};
    engine::AudioMixer mixer;
    glimmaro::DiveScene* dive = nullptr;

    bool start() {
        if (!canvas)
            return false;
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
        engine::DataRoots::set_user(user);
        os.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
        display.set_window_size({2580, 1452});
        display.set_content_scale_mode(engine::ContentScaleMode::WindowResolution);
        gui.follow(display);
        canvas->set_samples(0);
        if (!glimmaro::GameStartup::start({os, tree, mixer, nullptr}))
            return false;
        glimmaro::Registry::set(std::make_unique<glimmaro::FotoQuelle>(canvas.get()));
        auto& save = glimmaro::Registry::get<glimmaro::SaveSystem>()->data();
        save["tour"] = engine::Value{{glimmaro::HUD::TOUR_ID, true}};
        save["equipment"]["camera_level"] = 9;
        return new_dive();
    }
    bool new_dive() {
        glimmaro::Registry::get<glimmaro::SceneRouter>()->start_dive("korallenriff_1");
        frames(2);
        dive = dynamic_cast<glimmaro::DiveScene*>(tree.current_screen());
        if (!dive)
            return false;
        dive->director()->set_process(false);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            glimmaro::GameStartup::frame(kDt);
            tree.step(kDt);
            canvas->render_frame(tree, display);
        }
    }
    // A clownfish held in the middle of the viewfinder.
    void fish_in_frame() {
        const auto species = glimmaro::Registry::get<glimmaro::ContentDB>()->fish("clownfisch");
        auto fish = std::make_unique<glimmaro::Fish>();
        engine::Rng rng(7);
        fish->setup(species, dive->bounds(), 1.0, rng);
        fish->set_physics_process(false);
        glimmaro::Fish* f = dive->welt()->layer("spieler")->add_child(std::move(fish));
        f->set_position(dive->_frame_to_world(dive->hud()->frame_rect()).center());
    }
    double viewfinder_pixels() const {
        return dive->hud()->frame_rect().size.x * canvas->frame_scale();
    }
    ~DrawnDive() {
        if (!canvas)
            return;
        tree.change_screen(nullptr);
        tree.flush();
        glimmaro::Registry::get<glimmaro::FotoAlbum>()->warten();
        glimmaro::GameStartup::stop();
        glimmaro::Registry::reset(glimmaro::FotoQuelle::kName);
        std::filesystem::remove_all(user);
    }
};

// The press through the booking, then the read's start and its polls until
// the album has the picture: only the calls on the main thread are timed.
void ShutterToBooking(benchmark::State& state) {
    DrawnDive d;
    if (!d.start()) {
        state.SkipWithError("no GL context or the game did not start");
        return;
    }
    auto* quelle = glimmaro::Registry::get<glimmaro::FotoQuelle>();
    double booking = 0, reading = 0, starting = 0;
    for (auto _ : state) {
        if (d.dive->film_uebrig() == 0 && !d.new_dive()) {
            state.SkipWithError("no new dive");
            return;
        }
        d.fish_in_frame();
        d.frames(1);
        const std::size_t before = d.dive->photos().size();
        auto start = Clock::now();
        d.dive->_on_shutter();
        const double press = seconds_since(start);
        if (d.dive->photos().size() != before + 1) {
            state.SkipWithError("the photo was not graded");
            return;
        }
        // What the snapshot does on the main thread after the press: start
        // the read on a frame drawn since, poll it once a frame, hand it over.
        const engine::Rect2 region = *glimmaro::Schnappschuss::bereich(
            d.dive->hud()->frame_rect(), quelle->view_size(), quelle->scale());
        d.frames(1);
        // A software renderer draws the frame on the CPU and finishes it at
        // the first read; a GPU does that beside the main thread.
        glFinish();
        start = Clock::now();
        auto lesung = quelle->lesen(region, glimmaro::Schnappschuss::FOTO_BREITE,
                                    glimmaro::Schnappschuss::WARTE_BILDER - 1);
        double read = seconds_since(start);
        starting += read;
        std::optional<engine::Image> bild;
        while (!bild) {
            d.frames(1);
            glFinish();
            start = Clock::now();
            bild = lesung(false);
            if (bild)
                glimmaro::Registry::get<glimmaro::FotoAlbum>()->speichern(
                    std::move(*bild), {(d.user / "bench.jpg").string()});
            read += seconds_since(start);
        }
        state.SetIterationTime(press + read);
        booking += press;
        reading += read;
        for (engine::Node* n : d.tree.get_nodes_in_group("fish"))
            n->queue_free();
    }
    state.counters["press_ms"] = benchmark::Counter(
        booking * 1000.0 / static_cast<double>(state.iterations()), benchmark::Counter::kDefaults);
    state.counters["readback_ms"] = benchmark::Counter(
        reading * 1000.0 / static_cast<double>(state.iterations()), benchmark::Counter::kDefaults);
    state.counters["read_start_ms"] = benchmark::Counter(
        starting * 1000.0 / static_cast<double>(state.iterations()), benchmark::Counter::kDefaults);
    state.counters["viewfinder_px"] = d.viewfinder_pixels();
}
BENCHMARK(ShutterToBooking)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The same viewfinder read at full size and scaled on the main thread.
void FullSizeReadScaledOnTheMainThread(benchmark::State& state) {
    DrawnDive d;
    if (!d.start()) {
        state.SkipWithError("no GL context or the game did not start");
        return;
    }
    auto* quelle = glimmaro::Registry::get<glimmaro::FotoQuelle>();
    for (auto _ : state) {
        const engine::Rect2 region = *glimmaro::Schnappschuss::bereich(
            d.dive->hud()->frame_rect(), quelle->view_size(), quelle->scale());
        glFinish();
        auto start = Clock::now();
        auto lesung = quelle->lesen(region, 100000, glimmaro::Schnappschuss::WARTE_BILDER - 1);
        double read = seconds_since(start);
        std::optional<engine::Image> bild;
        while (!bild) {
            d.frames(1);
            glFinish();
            start = Clock::now();
            bild = lesung(false);
            if (bild)
                bild = engine::LanczosScaler::resize_to_width(*bild,
                                                              glimmaro::Schnappschuss::FOTO_BREITE);
            read += seconds_since(start);
        }
        state.SetIterationTime(read);
    }
    state.counters["viewfinder_px"] = d.viewfinder_pixels();
}
BENCHMARK(FullSizeReadScaledOnTheMainThread)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
