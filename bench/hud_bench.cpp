// One frame of the dive display with a busy screen: five board rows with
// pictures, three message cards and none or three rare-fish hints, drawn anew as
// the display does every frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/ContentDB.h"
#include "core/EventBus.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/io/Files.h"
#include "engine/render/CanvasLayer.h"
#include "engine/text/Font.h"
#include "ui/dive/HUD.h"

namespace {

struct DiveDisplay {
    engine::SceneTree tree;
    engine::Gui gui{tree};
    glimmaro::HUD* hud = nullptr;
    glimmaro::EventBus* bus = nullptr;

    DiveDisplay() {
        // The data folder has to be known before the content database and the font are loaded from
        // it.
        engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR);
        glimmaro::Registry::set(std::make_unique<glimmaro::ContentDB>());
        // The bus is registered before the display is built; the benchmark later sends its hints
        // through this pointer, which the registry owns.
        bus = glimmaro::Registry::set(std::make_unique<glimmaro::EventBus>());
        gui.set_window_size({1920, 1080});
        gui.set_fallback_font(
            engine::Font::load(engine::packaged_path("assets/fonts/Grandstander-Bold.ttf")));
        auto* layer = tree.root()->add_child<engine::CanvasLayer>("Anzeige", 10);
        hud = layer->add_child<glimmaro::HUD>();
        // A step of no time lets the tree take in the new display before it is given its contents.
        tree.step(0.0);
        engine::Value board = engine::Value::array();
        for (const char* fish : {"adlerrochen", "anglerfisch", "arapaima"}) {
            board.push_back({{"id", fish}, {"type", "species"}, {"fish", fish}, {"count", 2}});
        }
        board.push_back({{"id", "k"},
                         {"type", "kombi"},
                         {"fische", {"adlerrochen", "arapaima"}},
                         {"count", 1}});
        board.push_back({{"id", "g"}, {"type", "grade"}, {"min_grade", "gold"}, {"count", 1}});
        hud->set_missions(board);
        hud->set_film(7, 14);
        hud->show_karte("Gold", {"Gold · +120", "2 Arten im Bild"});
        hud->show_karte("Auftrag erfuellt", {"3 Fotos", "+40"}, glimmaro::HUD::KARTE_GRUEN);
        hud->show_toast("Film bald leer");
    }
    // The registry is global and would otherwise carry this run's content and bus into the next.
    ~DiveDisplay() { glimmaro::Registry::clear(); }
};

void BM_HudFrame(benchmark::State& state) {
    DiveDisplay d;
    double t = 0.0;
    for (auto _ : state) {
        // Keep cards and hints alive: the frame with everything on it.
        while (d.hud->hinweise().size() < static_cast<std::size_t>(state.range(0))) {
            // The loop ends only because each emit adds a hint at once. The current count sets the
            // height, so three hints sit at 0, 300 and 600; with an argument of 0 nothing is sent.
            d.bus->rare_fish_hint.emit("blasenspur", {-400.0, 300.0 * d.hud->hinweise().size()});
        }
        while (d.hud->karten().size() < 3) {
            d.hud->show_karte("Auftrag erfuellt", {"3 Fotos", "+40"});
        }
        // The shown values move on by a sixtieth of a second a frame, while the tree below
        // advances by only a tenth of that, so cards and hints age slowly and seldom need
        // replacing.
        t += 1.0 / 60.0;
        // Oxygen falls from 60 towards 0 and starts over: at t = 45 it is 15, at t = 60 it is 60
        // again. The changing values keep successive frames from being identical.
        d.hud->set_oxygen(60.0 - std::fmod(t, 60.0), 60.0);
        d.hud->set_sucher_versatz({std::fmod(t, 40.0), 0});
        d.tree.step(1.0 / 600.0);
        benchmark::DoNotOptimize(d.hud->draw_list().vertices().size());
    }
}
// Argument: rare-fish hints on screen.
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
