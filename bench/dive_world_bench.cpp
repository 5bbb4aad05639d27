// The frame cost of a level's world without fish: every piece's update,
// the draw lists rebuilt for that frame, and (with GL) the frame drawn with
// its draw-call count. Measured on the level that builds the most pieces.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/ContentDB.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlContext.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/world/DiveWorld.h"
#include "gameplay/world/WorldPreview.h"

namespace {

int count_items(engine::Node* n) {
    int own = dynamic_cast<engine::CanvasItem*>(n) != nullptr ? 1 : 0;
    for (engine::Node* c : n->children()) {
        own += count_items(c);
    }
    return own;
}

const std::string& busiest_level(const glimmaro::ContentDB& content) {
    static std::string best;
    if (best.empty()) {
        int most = -1;
        for (const std::string& id : content.all_world_ids()) {
            auto preview = glimmaro::WorldPreview::create(content, id, 1);
            int n = preview ? count_items(preview.get()) : 0;
            if (n > most) {
                most = n;
                best = id;
            }
        }
    }
    return best;
}

// The packaged data folder is set before anything reads content, whatever
// folder the benchmark is started from.
struct PackagedData {
    PackagedData() { engine::DataRoots::set_packaged(GLIMMARO_DATA_DIR); }
};

struct World {
    PackagedData data;
    glimmaro::ContentDB content;
    engine::SceneTree tree;
    glimmaro::WorldPreview* preview = nullptr;

    World() {
        std::unique_ptr<glimmaro::WorldPreview> made =
            glimmaro::WorldPreview::create(content, busiest_level(content), 42);
        if (made == nullptr || made->diver() == nullptr) {
            return;
        }
        preview = tree.root()->add_child(std::move(made));
        // Swimming right keeps the camera, the parallax and the plants moving.
        preview->diver()->velocity = {200, 0};
    }
};

void BM_WorldUpdateAndDrawLists(benchmark::State& state) {
    World w;
    if (w.preview == nullptr) {
        state.SkipWithError("no level to build");
        return;
    }
    for (auto _ : state) {
        w.tree.step(1.0 / 60.0);
        for (const engine::CanvasDrawItem& d : engine::CanvasOrder::collect_tree(w.tree)) {
            benchmark::DoNotOptimize(d.item->draw_list().vertices().size());
        }
    }
    state.SetLabel(busiest_level(w.content) + ", " + std::to_string(count_items(w.preview)) +
                   " canvas items");
}
BENCHMARK(BM_WorldUpdateAndDrawLists)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameDrawn(benchmark::State& state) {
    std::unique_ptr<engine::GlContext> gl = engine::GlContext::create();
    std::unique_ptr<engine::CanvasRenderer> canvas =
        gl ? engine::CanvasRenderer::create() : nullptr;
    if (!canvas) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    World w;
    if (w.preview == nullptr) {
        state.SkipWithError("no level to build");
        return;
    }
    engine::Display display;
    display.set_window_size({1280, 720});
    double calls = 0;
    double triangles = 0;
    for (auto _ : state) {
        w.tree.step(1.0 / 60.0);
        canvas->render_frame(w.tree, display);
        // The figures of the frame just drawn.
        calls = canvas->renderer().stats().draw_calls;
        triangles = canvas->renderer().stats().triangles;
    }
    state.counters["draw_calls"] = calls;
    state.counters["triangles"] = triangles;
    state.SetLabel(busiest_level(w.content));
}
BENCHMARK(BM_WorldFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
