#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// An off-screen picture to draw into: a framebuffer whose colour lands in a
// Texture, multisampled where asked (drawing goes to a multisampled buffer
// that `resolve` copies into the texture). Rows are kept bottom first, as in
// the window; read-backs hand them over top first.
class RenderTarget final {
public:
    // Null when no GL context is current or the size is not positive.
    static std::unique_ptr<RenderTarget> create(int width, int height, int samples = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // Keeps the sample count; false when the new size is not positive.
    bool resize(int width, int height);

    // Binds for drawing and sets the GL viewport to the whole target.
    void bind() const;
    void clear(float r, float g, float b, float a) const;
    // Brings multisampled drawing into the texture; nothing without samples.
    void resolve() const;
    // The resolved colour; valid after `resolve`.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    unsigned draw_framebuffer() const { return samples_ > 0 ? msaa_fbo_ : fbo_; }
    unsigned resolved_framebuffer() const { return fbo_; }

    // The resolved pixels of a region (clipped to the target), rows top first.
    // Waits for the GPU; asynchronous reads go through AsyncReadback.
    Image read_pixels(int x, int y, int width, int height) const;
    Image read_all() const { return read_pixels(0, 0, width_, height_); }

private:
    RenderTarget() = default;
    bool allocate();
    void release();

    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    unsigned fbo_ = 0;
    unsigned msaa_fbo_ = 0;
    unsigned msaa_rbo_ = 0;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
