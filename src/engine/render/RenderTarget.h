#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture to draw into: a framebuffer whose colour lands in a Texture,
// multisampled where asked (drawing goes to a multisampled buffer that
// `resolve` copies into the texture), or the window's own framebuffer.
// Pictures keep their top row as GL's row 0, the window its bottom row, as GL
// has it; read-backs hand both over top first.
class RenderTarget final {
public:
    // Null when no GL context is current or the size is not positive.
    static std::unique_ptr<RenderTarget> create(int width, int height, int samples = 0);
    // The window of the current context (framebuffer 0) at its drawable size;
    // it has no texture and no samples of its own.
    static std::unique_ptr<RenderTarget> window(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    bool is_window() const { return window_; }
    bool rows_top_first() const { return !window_; }
    // Keeps the sample count; false when the new size is not positive.
    bool resize(int width, int height);

    // Binds for drawing and sets the GL viewport to the whole target.
    void bind() const;
    void clear(float r, float g, float b, float a) const;
    // Brings multisampled drawing into the texture; nothing without samples.
    void resolve() const;
    // The resolved colour; valid after `resolve`; null for the window.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    unsigned draw_framebuffer() const { return samples_ > 0 ? msaa_fbo_ : fbo_; }
    unsigned resolved_framebuffer() const { return fbo_; }

    // The resolved pixels of a region (clipped to the target), rows top first.
    // Waits for the GPU; asynchronous reads go through AsyncReadback.
    Image read_pixels(int x, int y, int width, int height) const;
    Image read_all() const { return read_pixels(0, 0, width_, height_); }
    // GL's row number of the lower edge of the band of rows [top, bottom),
    // counted from the top.
    int gl_row(int top, int bottom) const;
    // Turns pixels read from a bottom-first framebuffer the other way up.
    static void flip_rows(std::vector<std::uint8_t>& rgba, int width, int height);

private:
    RenderTarget() = default;
    bool allocate();
    void release();

    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    bool window_ = false;
    unsigned fbo_ = 0;
    unsigned msaa_fbo_ = 0;
    unsigned msaa_rbo_ = 0;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
