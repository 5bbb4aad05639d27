// A dive-like frame drawn headless through our canvas renderer and, with the
// same triangles, through SDL's own 2D renderer (SDL_RenderGeometry): once with
// SDL's default nearest-texel sampling, once filtered like ours (the same
// picture).
//
// Frame: 5 depth layers, 150 swaying plants of 30 triangles (redrawn every
// frame), 50 textured fish meshes of 288 triangles (refilled every frame,
// 6 pictures), 300 particles (one picture), 20 text labels.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Node2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Font.h"

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kLayers = 5;
constexpr int kPlants = 150;
constexpr int kFish = 50;
constexpr int kFishPictures = 6;
constexpr int kParticles = 300;
constexpr int kLabels = 20;

// Triangles in item space, shared by both renderers.
struct Mesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    Color color;
    int picture = -1;  // -1: untextured
};

// A plant: a strip of 16 points up each side, 30 triangles, bent by `phase`.
Mesh plant_mesh(double x, double phase, Color color) {
    Mesh m;
    m.color = color;
    for (int i = 0; i < 16; ++i) {
        double t = i / 15.0;
        double bend = std::sin(phase + t * 2.0) * 30.0 * t;
        double half = 12.0 * (1.0 - t) + 1.0;
        m.positions.push_back({x + bend - half, 1000.0 - t * 300.0});
        m.positions.push_back({x + bend + half, 1000.0 - t * 300.0});
    }
    for (std::uint32_t i = 0; i < 15; ++i) {
        m.indices.insert(m.indices.end(),
                         {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
    }
    return m;
}

// A fish: a 25 x 7 grid (288 triangles) over its picture, waving with `phase`.
Mesh fish_mesh(Vec2 at, double phase, int picture) {
    Mesh m;
    m.picture = picture;
    constexpr int cols = 25;
    constexpr int rows = 7;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            double u = c / double(cols - 1);
            double v = r / double(rows - 1);
            double wave = std::sin(phase + u * 4.0) * 6.0 * u;
            m.positions.push_back({at.x + u * 120.0, at.y + v * 50.0 + wave});
            m.uvs.push_back({u, v});
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < cols; ++c) {
            auto i = static_cast<std::uint32_t>(r * cols + c);
            m.indices.insert(m.indices.end(), {i, i + 1, i + cols + 1, i, i + cols + 1, i + cols});
        }
    }
    return m;
}

// 300 particles: one small quad each.
Mesh particle_mesh(double time) {
    Mesh m;
    m.picture = kFishPictures;
    m.color = Color{0.9f, 0.95f, 1.0f, 0.6f};
    for (int i = 0; i < kParticles; ++i) {
        double x = std::fmod(i * 97.0 + time * 20.0, kWidth);
        double y = std::fmod(i * 53.0 + time * 7.0, kHeight);
        auto b = static_cast<std::uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {{x, y}, {x + 6, y}, {x + 6, y + 6}, {x, y + 6}});
        m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    return m;
}

struct Scene {
    double time = 0;
    std::vector<Mesh> meshes;  // in draw order
    void build() {
        meshes.clear();
        for (int layer = 0; layer < kLayers; ++layer) {
            for (int p = 0; p < kPlants / kLayers; ++p) {
                double x = (p * 61 + layer * 17) % kWidth;
                float shade = 0.3f + 0.12f * static_cast<float>(layer);
                meshes.push_back(plant_mesh(x, time + p, Color{0.2f, shade, 0.4f, 1.0f}));
            }
            for (int f = 0; f < kFish / kLayers; ++f) {
                int index = layer * (kFish / kLayers) + f;
                Vec2 at{std::fmod(index * 173.0 + time * 40.0, kWidth), 100.0 + (index * 89) % 800};
                meshes.push_back(fish_mesh(at, time * 3 + index, index % kFishPictures));
            }
            if (layer == 2) {
                meshes.push_back(particle_mesh(time));
            }
        }
    }
};

Image picture(int seed) {
    Image img(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            img.set_pixel(
                x, y,
                Pixel{static_cast<std::uint8_t>(seed * 40), static_cast<std::uint8_t>(x * 4),
                      static_cast<std::uint8_t>(y * 8), 255});
        }
    }
    return img;
}

// One canvas item per mesh, redrawn every frame.
class MeshItem : public Node2D {
public:
    MeshItem(const Scene& scene, size_t index, const std::vector<std::shared_ptr<Texture>>& pics)
        : scene_(scene), index_(index), pictures_(pics) {}

protected:
    void draw(DrawList& list) override {
        const Mesh& m = scene_.meshes[index_];
        auto tex = m.picture >= 0 ? pictures_[static_cast<size_t>(m.picture)] : nullptr;
        list.add_triangles(tex, m.positions, m.uvs, {m.color}, m.indices);
    }

private:
    const Scene& scene_;
    size_t index_;
    const std::vector<std::shared_ptr<Texture>>& pictures_;
};

class LabelItem : public Node2D {
public:
    LabelItem(Font& font, int index) : font_(font), index_(index) {}

protected:
    void draw(DrawList& list) override {
        LayoutOptions options;
        options.size = 28;
        TextLayout layout =
            font_.layout("Perle " + std::to_string(index_ * 7) + " \u2605", options);
        list.draw_text(layout, {40.0 + (index_ % 4) * 450.0, 60.0 + (index_ / 4) * 40.0},
                       TextStyle{Color{1, 1, 1, 1}});
    }

private:
    Font& font_;
    int index_;
};

std::unique_ptr<Font> load_font() {
    DataRoots::set_packaged(GLIMMARO_DATA_DIR);
    auto fonts = std::filesystem::path(GLIMMARO_DATA_DIR) / "assets" / "fonts";
    auto font = Font::load(fonts / "Grandstander-Bold.ttf");
    if (font) {
        font->add_fallback(fonts / "symbols.ttf");
    }
    return font;
}

void BM_OurRenderer(benchmark::State& state) {
    GlContext::Options opts;
    opts.width = kWidth;
    opts.height = kHeight;
    auto gl = GlContext::create(opts);
    auto canvas = gl ? CanvasRenderer::create() : nullptr;
    auto font = load_font();
    if (!canvas || !font) {
        state.SkipWithError("no GL context or font");
        return;
    }
    canvas->set_samples(static_cast<int>(state.range(0)));
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i <= kFishPictures; ++i) {
        pictures.push_back(Texture::from_image(picture(i)));
    }
    Scene scene;
    scene.build();
    SceneTree tree;
    std::vector<CanvasItem*> items;
    size_t next = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        auto* node = tree.root()->add_child<Node2D>("layer" + std::to_string(layer));
        node->set_z_index(-50 + layer * 20);
        size_t per_layer = kPlants / kLayers + kFish / kLayers + (layer == 2 ? 1 : 0);
        for (size_t i = 0; i < per_layer; ++i, ++next) {
            items.push_back(node->add_child<MeshItem>(scene, next, pictures));
        }
    }
    auto* hud = tree.root()->add_child<CanvasLayer>("hud", 10);
    for (int i = 0; i < kLabels; ++i) {
        hud->add_child<LabelItem>(*font, i);
    }
    Display display;
    display.set_window_size({kWidth, kHeight});
    display.set_content_scale_mode(ContentScaleMode::ScaledBase);
    for (auto _ : state) {
        scene.time += 1.0 / 60.0;
        scene.build();
        for (CanvasItem* item : items) {
            item->queue_redraw();
        }
        canvas->render_frame(tree, display);
        benchmark::DoNotOptimize(canvas->capture_region({0, 0, 1, 1}));  // waits for the GPU
    }
    canvas->renderer().begin_frame();
    state.counters["draw_calls"] = canvas->last_stats().draw_calls;
    state.counters["triangles"] = canvas->last_stats().triangles;
}
BENCHMARK(BM_OurRenderer)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdlRenderGeometry(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl == nullptr) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    const bool filtered = state.range(0) != 0;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(std::string(info.name) + (filtered ? " filtered" : " nearest"));
    std::vector<SDL_Texture*> pictures;
    for (int i = 0; i <= kFishPictures; ++i) {
        Image img = picture(i);
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           img.width(), img.height());
        SDL_UpdateTexture(t, nullptr, img.data(), img.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        pictures.push_back(t);
    }
    // The labels' glyphs come from our own layout; SDL draws them as quads.
    auto font = load_font();
    Scene scene;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    long long calls = 0;
    for (auto _ : state) {
        scene.time += 1.0 / 60.0;
        scene.build();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        calls = 0;
        for (const Mesh& m : scene.meshes) {
            vertices.clear();
            indices.assign(m.indices.begin(), m.indices.end());
            for (size_t i = 0; i < m.positions.size(); ++i) {
                SDL_Vertex v;
                v.position = {static_cast<float>(m.positions[i].x),
                              static_cast<float>(m.positions[i].y)};
                v.color = {static_cast<Uint8>(m.color.r * 255), static_cast<Uint8>(m.color.g * 255),
                           static_cast<Uint8>(m.color.b * 255),
                           static_cast<Uint8>(m.color.a * 255)};
                v.tex_coord = i < m.uvs.size() ? SDL_FPoint{static_cast<float>(m.uvs[i].x),
                                                            static_cast<float>(m.uvs[i].y)}
                                               : SDL_FPoint{0, 0};
                vertices.push_back(v);
            }
            SDL_Texture* tex = m.picture >= 0 ? pictures[static_cast<size_t>(m.picture)] : nullptr;
            SDL_RenderGeometry(sdl, tex, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
            ++calls;
        }
        // 20 labels of about 10 glyph quads each.
        for (int l = 0; l < kLabels; ++l) {
            SDL_FRect box{40.0f + (l % 4) * 450.0f, 40.0f + (l / 4) * 40.0f, 18, 24};
            for (int g = 0; g < 10; ++g, box.x += 18) {
                SDL_RenderFillRectF(sdl, &box);
            }
        }
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);  // waits
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["geometry_calls"] = static_cast<double>(calls);
    for (SDL_Texture* t : pictures) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_SdlRenderGeometry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
