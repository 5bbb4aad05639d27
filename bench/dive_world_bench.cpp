// The frame cost of a level's world without fish: every piece's update,
// the draw lists rebuilt for that frame as the renderer asks for them, and
// (with GL) the frame drawn with its draw-call count. Measured on the level
// that builds the most pieces.

#include <benchmark/benchmark.h>

#include <cmath>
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
            const double pixels_per_unit = std::sqrt(std::fabs(d.transform.determinant()));
            benchmark::DoNotOptimize(d.item->draw_list(pixels_per_unit).vertices().size());
        }
    }
    state.SetLabel(busiest_level(w.content) + ", " + std::to_string(count_items(w.preview)) +
                   " canvas items");
}
BENCHMARK(BM_WorldUpdateAndDrawLists)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameDrawn(benchmark::State& state) {
    // The desktop window's size, which the frame is drawn straight into.
    engine::GlContext::Options options;
    options.width = 1280;
    options.height = 720;
    std::unique_ptr<engine::GlContext> gl = engine::GlContext::create(options);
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
    double uploaded = 0;
    for (auto _ : state) {
        w.tree.step(1.0 / 60.0);
        canvas->render_frame(w.tree, display);
        benchmark::DoNotOptimize(canvas->capture_region({0, 0, 1, 1}));  // waits for the GPU
        // The figures of the frame just drawn.
        calls = canvas->renderer().stats().draw_calls;
        triangles = canvas->renderer().stats().triangles;
        uploaded = canvas->renderer().stats().uploaded_vertices;
    }
    state.counters["draw_calls"] = calls;
    state.counters["triangles"] = triangles;
    state.counters["uploaded_vertices"] = uploaded;
    state.SetLabel(busiest_level(w.content));
}
BENCHMARK(BM_WorldFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
