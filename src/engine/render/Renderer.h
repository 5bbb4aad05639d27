#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/render/BatchBuffers.h"
#include "engine/render/FrameBatch.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// The GL side of drawing: gets a frame's batches into GPU buffers (keeping
// what did not change from earlier frames) and issues one draw call per batch
// into a render target, binding pictures, materials, clips and blending;
// gives screen-reading shaders a copy of the frame so far. Counts draw calls
// per frame for the debug overlay.
class Renderer final {
public:
    struct Stats {
        int draw_calls = 0;
        int batches = 0;
        int triangles = 0;
        int screen_copies = 0;
        // Vertices transformed and written to the GPU (unchanged ones are not).
        int uploaded_vertices = 0;
    };

    // Null, with a log line, when no GL context is current or the built-in
    // shader fails.
    static std::unique_ptr<Renderer> create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts counting a new frame.
    void begin_frame();
    // Draws `batch` over what `target` holds. `view_scale` is target pixels
    // per view unit (shaders see positions in both).
    void draw(const FrameBatch& batch, RenderTarget& target, double view_scale = 1.0);
    // Copies `source` (resolved) stretched into a rectangle of the window's
    // framebuffer (0); `destination` is top-left based.
    void present(const RenderTarget& source, int window_width, int window_height,
                 const PixelRect& destination);

    // The figures of the frame since `begin_frame`, and of the last whole one.
    const Stats& stats() const { return stats_; }
    const Stats& last_frame_stats() const { return last_stats_; }

    // Seconds handed to shaders as u_time; tests may pin it.
    double time() const;
    void set_time_override(double seconds) { time_override_ = seconds; }

    const std::shared_ptr<Texture>& white_texture() const { return white_; }
    const std::shared_ptr<Shader>& default_shader() const { return default_shader_; }

private:
    // Frames with fewer triangles are handed over in one piece.
    static constexpr std::size_t kHandOverTriangles = 4000;
    // Frames without a screen-reading item after which the copy is let go.
    static constexpr int kScreenCopyKept = 60;

    Renderer() = default;
    void copy_screen(const RenderTarget& target);
    void bind_textures(const Batch& batch);
    void use_program(const Shader& shader, const RenderTarget& target, double view_scale);

    std::shared_ptr<Shader> default_shader_;
    std::shared_ptr<Shader> plain_shader_;
    std::shared_ptr<Texture> white_;
    std::unique_ptr<RenderTarget> screen_copy_;
    int frames_without_copy_ = 0;
    BatchBuffers buffers_;
    Stats stats_;
    Stats last_stats_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double time_override_ = -1;
};

}  // namespace engine
