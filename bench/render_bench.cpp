// The reference frame of ../shared/reference/ (a clear, five translucent
// full-screen layers, 150 plants, 50 textured meshes and 300 particles:
// 19,510 triangles at 1920 x 1080, with a one-pixel read-back so that the
// GPU's work is counted), drawn in one run through our canvas renderer with
// the settings the game ships, through SDL_RenderGeometry exactly as the
// reference program draws it, and through SDL drawing only the clear and the
// layers (the fill limit). The three frames take turns within every
// iteration, so a busy machine slows them alike; the ratios are of their
// mean times.
//
// BM_ReferenceFrame keeps the frame's geometry as the reference does (it
// never changes); BM_ReferenceFrameRedrawn records every item again each
// frame, as a dive does for what moves.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/os/Display.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Node2D.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The reference's geometry, made by the reference's own code.
struct Geometry {
    std::vector<SDL_Vertex> plants, meshes, parts, layers;

    Geometry() {
        const int W = kWidth, H = kHeight;
        auto tri = [](std::vector<SDL_Vertex>& v, float x, float y, float s, SDL_Color c) {
            for (int k = 0; k < 3; k++) {
                float a = k * 2.094f;
                v.push_back({{x + s * cosf(a), y + s * sinf(a)}, c, {0.5f, 0.5f}});
            }
        };
        srand(1);
        for (int i = 0; i < 150; i++) {
            float x = rand() % W, y = H - 200 + rand() % 200;
            for (int t = 0; t < 30; t++)
                tri(plants, x + t % 5 * 6, y - t * 8, 14, {40, 140, 90, 220});
        }
        for (int i = 0; i < 50; i++) {
            float x = rand() % W, y = rand() % H;
            for (int t = 0; t < 288; t++)
                tri(meshes, x + (t % 24) * 5, y + (t / 24) * 5, 6, {255, 200, 150, 255});
        }
        for (int i = 0; i < 300; i++) {
            float x = rand() % W, y = rand() % H;
            tri(parts, x, y, 3, {255, 255, 255, 120});
            tri(parts, x + 1, y + 1, 3, {255, 255, 255, 120});
        }
        for (int l = 0; l < 5; l++) {
            SDL_Color c{(Uint8)(10 + l * 20), (Uint8)(60 + l * 20), (Uint8)(120 + l * 10), 90};
            layers.push_back({{0, 0}, c, {0, 0}});
            layers.push_back({{(float)W, 0}, c, {1, 0}});
            layers.push_back({{0, (float)H}, c, {0, 1}});
            layers.push_back({{(float)W, 0}, c, {1, 0}});
            layers.push_back({{(float)W, (float)H}, c, {1, 1}});
            layers.push_back({{0, (float)H}, c, {0, 1}});
        }
    }
    std::size_t triangles() const {
        return (plants.size() + meshes.size() + parts.size() + layers.size()) / 3;
    }
};

const Geometry& geometry() {
    static const Geometry g;
    return g;
}

// One SDL_RenderGeometry call of the reference as a canvas item: the same
// vertices, colours and picture coordinates, recorded as raw triangles.
class GeometryItem final : public Node2D {
public:
    GeometryItem(const std::vector<SDL_Vertex>& vertices, std::shared_ptr<Texture> texture)
        : texture_(std::move(texture)) {
        for (const SDL_Vertex& v : vertices) {
            positions_.push_back({v.position.x, v.position.y});
            uvs_.push_back({v.tex_coord.x, v.tex_coord.y});
            colors_.push_back(Color{v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f,
                                    v.color.a / 255.0f});
            indices_.push_back(static_cast<std::uint32_t>(indices_.size()));
        }
    }

protected:
    void draw(DrawList& list) override {
        list.add_triangles(texture_, positions_, uvs_, colors_, indices_);
    }

private:
    std::shared_ptr<Texture> texture_;
    std::vector<Vec2> positions_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

// The reference program's renderer and frame; `full` false draws only the
// clear and the layers.
class SdlReference {
public:
    SdlReference() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // SDL's own window settings, as the reference program runs: not the
        // ones our context asked for (no depth buffer, a core context).
        SDL_GL_ResetAttributes();
        window_ =
            SDL_CreateWindow("p", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer_ == nullptr) {
            return;
        }
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
        std::vector<uint32_t> px(64 * 64, 0xffffffff);
        SDL_UpdateTexture(texture_, nullptr, px.data(), 64 * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    ~SdlReference() {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
    }
    bool ok() const { return renderer_ != nullptr; }

    void frame(bool full) {
        const Geometry& g = geometry();
        SDL_SetRenderDrawColor(renderer_, 8, 40, 63, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, nullptr, g.layers.data(), static_cast<int>(g.layers.size()),
                           nullptr, 0);
        if (full) {
            SDL_RenderGeometry(renderer_, nullptr, g.plants.data(),
                               static_cast<int>(g.plants.size()), nullptr, 0);
            SDL_RenderGeometry(renderer_, texture_, g.meshes.data(),
                               static_cast<int>(g.meshes.size()), nullptr, 0);
            SDL_RenderGeometry(renderer_, texture_, g.parts.data(),
                               static_cast<int>(g.parts.size()), nullptr, 0);
        }
        SDL_RenderFlush(renderer_);
        uint32_t p;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &p, 4);
        benchmark::DoNotOptimize(p);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

void reference_frame(benchmark::State& state, bool redraw_every_frame) {
    GlContext::Options options;
    options.width = kWidth;
    options.height = kHeight;
    std::unique_ptr<GlContext> gl = GlContext::create(options);
    std::unique_ptr<CanvasRenderer> canvas = gl ? CanvasRenderer::create() : nullptr;
    SdlReference sdl;
    if (!canvas || !sdl.ok()) {
        state.SkipWithError("no GL context or no SDL renderer");
        return;
    }
    // The game's own settings: what the renderer chooses for this machine,
    // and the desktop's drawing at window resolution.
    gl->make_current();
    canvas->set_clear_color(Color{8 / 255.0f, 40 / 255.0f, 63 / 255.0f, 1});
    Display display;
    display.set_window_size({kWidth, kHeight});
    display.set_content_scale_mode(ContentScaleMode::WindowResolution);
    // Sampled nearest, as SDL samples the reference's texture by default.
    Image white(64, 64, Pixel{255, 255, 255, 255});
    std::shared_ptr<Texture> texture = Texture::from_image(white, Texture::Filter::Nearest);
    const Geometry& g = geometry();
    SceneTree tree;
    std::vector<CanvasItem*> items{
        tree.root()->add_child<GeometryItem>(g.layers, nullptr),
        tree.root()->add_child<GeometryItem>(g.plants, nullptr),
        tree.root()->add_child<GeometryItem>(g.meshes, texture),
        tree.root()->add_child<GeometryItem>(g.parts, texture),
    };
    // Our frame's set-up on this thread, and the wait for the rasteriser.
    double setup_s = 0, wait_s = 0;
    auto ours = [&] {
        gl->make_current();
        if (redraw_every_frame) {
            for (CanvasItem* item : items) {
                item->queue_redraw();
            }
        }
        Clock::time_point start = Clock::now();
        canvas->render_frame(tree, display);
        Clock::time_point drawn = Clock::now();
        benchmark::DoNotOptimize(canvas->capture_region({0, 0, 1, 1}));  // waits for the GPU
        setup_s += std::chrono::duration<double>(drawn - start).count();
        wait_s += std::chrono::duration<double>(Clock::now() - drawn).count();
    };
    for (int i = 0; i < 5; ++i) {
        ours();
        sdl.frame(true);
        sdl.frame(false);
    }
    setup_s = wait_s = 0;
    double ours_s = 0, sdl_s = 0, fill_s = 0;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        ours();
        Clock::time_point t1 = Clock::now();
        sdl.frame(true);
        Clock::time_point t2 = Clock::now();
        sdl.frame(false);
        Clock::time_point t3 = Clock::now();
        const double mine = std::chrono::duration<double>(t1 - t0).count();
        ours_s += mine;
        sdl_s += std::chrono::duration<double>(t2 - t1).count();
        fill_s += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(mine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours_s / n * 1e3;
    state.counters["sdl_ms"] = sdl_s / n * 1e3;
    state.counters["fill_ms"] = fill_s / n * 1e3;
    state.counters["setup_ms"] = setup_s / n * 1e3;
    state.counters["wait_ms"] = wait_s / n * 1e3;
    state.counters["vs_sdl"] = ours_s / sdl_s;
    state.counters["vs_fill"] = ours_s / fill_s;
    state.counters["draw_calls"] = canvas->renderer().stats().draw_calls;
    state.counters["triangles"] = static_cast<double>(g.triangles());
    state.counters["samples"] = canvas->frame() ? canvas->frame()->samples() : -1;
}

void BM_ReferenceFrame(benchmark::State& state) {
    reference_frame(state, false);
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReferenceFrameRedrawn(benchmark::State& state) {
    reference_frame(state, true);
}
BENCHMARK(BM_ReferenceFrameRedrawn)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
