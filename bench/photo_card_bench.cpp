// The shared photo card drawn off screen at its size (1600 pixels wide, the
// frame's proportions): a card built under the photo view, two frames of
// the tree, then the drawing into its own target and the read-back of the
// whole picture. Beside it, the drawing and read-back alone of a card that
// is laid out already. The real game's start-up, fonts and frame pictures.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/gui/Gui.h"
#include "engine/image/Image.h"
#include "engine/io/Files.h"
#include "engine/os/Os.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"
#include "gameplay/world/FotoQuelle.h"
#include "ui/maps/FotoKarte.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;
constexpr const char* kRahmen = "fotorahmen_korallenriff_3";

struct Spiel {
    std::unique_ptr<engine::GlContext> gl = engine::GlContext::create();
    std::unique_ptr<engine::CanvasRenderer> canvas =
        gl ? engine::CanvasRenderer::create() : nullptr;
    std::filesystem::path user =
        std::filesystem::temp_directory_path() / "glimmaro_photo_card_bench";
    engine::Os os{std::vector<std::string>{"--headless"}};
    engine::SceneTree tree;
    engine::Gui gui{tree};
    engine::AudioMixer mixer;
    std::shared_ptr<engine::Texture> foto;
    engine::Control* ansicht = nullptr;

    bool start() {
        if (!canvas)
            return false;
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
        engine::DataRoots::set_user(user);
        os.set_env_override(glimmaro::RemoteValues::kAddressVariable, std::nullopt);
        if (!glimmaro::GameStartup::start({os, tree, mixer, nullptr}))
            return false;
        glimmaro::Registry::set(std::make_unique<glimmaro::FotoQuelle>(canvas.get()));
        glimmaro::Registry::get<glimmaro::SaveSystem>()->data()["profil"]["name"] = "Mira";
        // A photo as the album keeps it: 800 pixels wide.
        engine::Image bild(800, 533);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.set_pixel(x, y,
                               {static_cast<std::uint8_t>(x * 255 / bild.width()),
                                static_cast<std::uint8_t>(90 + y * 100 / bild.height()), 200, 255});
        foto = engine::Texture::from_image(bild);
        ansicht = tree.root()->add_child<engine::Control>("ansicht");
        return foto != nullptr;
    }
    void frame() {
        glimmaro::GameStartup::frame(kDt);
        tree.step(kDt);
    }
    ~Spiel() {
        if (!canvas)
            return;
        tree.root()->remove_child(ansicht);
        glimmaro::GameStartup::stop();
        glimmaro::Registry::reset(glimmaro::FotoQuelle::kName);
        std::filesystem::remove_all(user);
    }
};

// From the share button's call to the finished picture.
void FotoKarteBildRechnen(benchmark::State& state) {
    Spiel spiel;
    if (!spiel.start()) {
        state.SkipWithError("no GL context or no start");
        return;
    }
    int breite = 0;
    for (auto _ : state) {
        std::optional<engine::Image> fertig;
        const auto start = Clock::now();
        glimmaro::FotoKarte::bild_rechnen(*spiel.ansicht, spiel.foto, kRahmen, "Clownfisch",
                                          [&](engine::Image b) { fertig = std::move(b); });
        while (!fertig)
            spiel.frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        breite = fertig->width();
        spiel.frame();  // the target leaves
    }
    state.counters["breite"] = breite;
}
BENCHMARK(FotoKarteBildRechnen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The drawing into the card's target and its read-back alone.
void FotoKarteAbbilden(benchmark::State& state) {
    Spiel spiel;
    if (!spiel.start()) {
        state.SkipWithError("no GL context or no start");
        return;
    }
    auto* ziel = spiel.ansicht->add_child<engine::Viewport>(
        "ziel",
        engine::Vec2{glimmaro::FotoKarte::BILD_BREITE, glimmaro::FotoKarte::BILD_BREITE / 1.5});
    auto* karte = ziel->add_child<glimmaro::FotoKarte>();
    karte->foto = spiel.foto;
    karte->rahmen_id = kRahmen;
    karte->beschriftung = "Clownfisch";
    karte->set_offsets_preset(engine::LayoutPreset::FullRect);
    karte->auffrischen();
    spiel.frame();
    auto* quelle = glimmaro::Registry::get<glimmaro::FotoQuelle>();
    for (auto _ : state)
        benchmark::DoNotOptimize(quelle->abbilden(*ziel));
}
BENCHMARK(FotoKarteAbbilden)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
