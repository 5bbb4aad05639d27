/*
 * Creates, resizes, binds and reads back framebuffers that are drawn into. With samples, drawing
 * goes to a multisampled renderbuffer and resolve must run before the texture or read_pixels shows
 * it; without samples, drawing lands in the texture at once. A window target owns no GL objects
 * and works through framebuffer 0, with its rows in the opposite order, which gl_row and flip_rows
 * make up for. Several methods leave framebuffer 0 bound, so bind comes before further drawing.
 */
#include "engine/render/RenderTarget.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/io/Log.h"
#include "engine/render/GlContext.h"

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, int samples) {
    if (width <= 0 || height <= 0 || !GlContext::has_current()) {
        return nullptr;
    }
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->width_ = width;
    t->height_ = height;
    GLint max_samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
    // Asking for 16 where the driver allows 8 gives 8; a negative count gives 0, which means
    // drawing straight into the texture.
    t->samples_ = std::clamp(samples, 0, static_cast<int>(max_samples));
    if (!t->allocate()) {
        return nullptr;
    }
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::window(int width, int height) {
    if (width <= 0 || height <= 0 || !GlContext::has_current()) {
        return nullptr;
    }
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->width_ = width;
    t->height_ = height;
    // No allocation here: fbo_ stays 0, which is GL's name for the window's framebuffer.
    t->window_ = true;
    return t;
}

RenderTarget::~RenderTarget() {
    release();
}

bool RenderTarget::allocate() {
    texture_ = Texture::create_empty(width_, height_, Texture::Filter::Linear,
                                     Texture::Storage::LikeWindow);
    if (!texture_) {
        return false;
    }
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The multisampled pair is made only after the texture's framebuffer proves complete, as
    // resolve needs both.
    if (ok && samples_ > 0) {
        glGenRenderbuffers(1, &msaa_rbo_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaa_rbo_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
        glGenFramebuffers(1, &msaa_fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaa_fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaa_rbo_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log_error("Render target " + std::to_string(width_) + "x" + std::to_string(height_) +
                  " is incomplete");
        // Frees whatever was made before the failure; names still 0 are passed over.
        release();
    }
    return ok;
}

void RenderTarget::release() {
    // GL names cannot be deleted without a context, so only the texture reference is dropped.
    if (!GlContext::has_current()) {
        texture_.reset();
        return;
    }
    if (fbo_ != 0) {
        glDeleteFramebuffers(1, &fbo_);
    }
    if (msaa_fbo_ != 0) {
        glDeleteFramebuffers(1, &msaa_fbo_);
    }
    if (msaa_rbo_ != 0) {
        glDeleteRenderbuffers(1, &msaa_rbo_);
    }
    // Zeroed names keep a second release from deleting them again and let read_pixels see that
    // there is nothing to read.
    fbo_ = msaa_fbo_ = msaa_rbo_ = 0;
    texture_.reset();
}

bool RenderTarget::resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (width == width_ && height == height_) {
        return true;
    }
    // The size is stored first because allocate reads it. For a window that is all there is to do;
    // a picture gets new GL objects, so its old contents are gone and `texture` returns a
    // different object.
    width_ = width;
    height_ = height;
    if (window_) {
        return true;
    }
    release();
    return allocate();
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, draw_framebuffer());
    glViewport(0, 0, width_, height_);
}

void RenderTarget::clear(float r, float g, float b, float a) const {
    bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::resolve() const {
    if (samples_ == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // The scissor test also clips blits, so a clip left over from drawing would leave part of the
    // texture stale.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::read_pixels(int x, int y, int width, int height) const {
    // Both edges are clamped, so the image can be smaller than asked: x = -10 with width 30 on a
    // target 100 wide gives columns 0 to 20, 20 wide.
    int x0 = std::clamp(x, 0, width_);
    int y0 = std::clamp(y, 0, height_);
    int x1 = std::clamp(x + width, 0, width_);
    int y1 = std::clamp(y + height, 0, height_);
    if (x1 <= x0 || y1 <= y0 || (fbo_ == 0 && !window_)) {
        return {};
    }
    int w = x1 - x0;
    int h = y1 - y0;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    // Rows are written without padding, matching the buffer of w * h * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, gl_row(y0, y1), w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (!rows_top_first()) {
        flip_rows(rgba, w, h);
    }
    return Image(w, h, std::move(rgba));
}

int RenderTarget::gl_row(int top, int bottom) const {
    // In a window 600 high, the band [100, 150) starts at GL row 450; in a picture it starts at
    // row 100.
    return rows_top_first() ? top : height_ - bottom;
}

void RenderTarget::flip_rows(std::vector<std::uint8_t>& rgba, int width, int height) {
    auto row = static_cast<size_t>(width) * 4;
    // Swaps the outermost rows and moves inwards; with 3 rows, 0 and 2 change places and row 1
    // stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(row * top),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * (top + 1)),
                         rgba.begin() + static_cast<std::ptrdiff_t>(row * bottom));
    }
}

}  // namespace engine
