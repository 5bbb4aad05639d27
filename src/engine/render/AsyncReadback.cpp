/*
 * Pixels are copied on the GPU into a pixel buffer followed by a fence, and mapped into an Image
 * later. start queues that copy at once; start_scaled queues a chain of shrinking blits and leaves
 * the copy to the first poll or finish. poll counts down its frames and then tests the fence
 * without waiting, while finish waits. Both end in take, which sets done_ so that later calls give
 * nullopt. The GL calls need a current context.
 */
#include "engine/render/AsyncReadback.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/GlContext.h"

namespace engine {

std::unique_ptr<AsyncReadback> AsyncReadback::start(const RenderTarget& target, int x, int y,
                                                    int width, int height, int min_frames) {
    // Both ends are clamped, so a region partly outside shrinks to what lies on the target: x -10
    // with width 30 reads 20 columns from 0.
    int x0 = std::clamp(x, 0, target.width());
    int y0 = std::clamp(y, 0, target.height());
    int x1 = std::clamp(x + width, 0, target.width());
    int y1 = std::clamp(y + height, 0, target.height());
    if (x1 <= x0 || y1 <= y0 || !GlContext::has_current()) {
        return nullptr;
    }
    std::unique_ptr<AsyncReadback> r(new AsyncReadback());
    r->width_ = x1 - x0;
    r->height_ = y1 - y0;
    r->frames_left_ = std::max(0, min_frames);
    r->read_into_buffer(target, x0, y0);
    return r;
}

void AsyncReadback::read_into_buffer(const RenderTarget& picture, int x, int y) {
    glGenBuffers(1, &pbo_);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pbo_);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(width_) * height_ * 4, nullptr,
                 GL_STREAM_READ);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.resolved_framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound the last argument is an offset into it, so the call queues the copy
    // rather than waiting for pixels.
    glReadPixels(x, picture.gl_row(y, y + height_), width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    flip_ = !picture.rows_top_first();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Left bound, the buffer would also receive the next glReadPixels meant for client memory.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without a flush the fence may never reach the GPU where nothing swaps.
    glFlush();
}

std::unique_ptr<AsyncReadback> AsyncReadback::start_scaled(const RenderTarget& target, int x, int y,
                                                           int width, int height, int out_width,
                                                           int out_height, int min_frames) {
    const int x0 = std::clamp(x, 0, target.width());
    const int y0 = std::clamp(y, 0, target.height());
    const int w = std::clamp(x + width, 0, target.width()) - x0;
    const int h = std::clamp(y + height, 0, target.height()) - y0;
    if (out_width <= 0 || out_height <= 0 || (out_width >= w && out_height >= h) ||
        !GlContext::has_current()) {
        return start(target, x, y, width, height, min_frames);
    }
    // One linear step averages at most two pixels a side: halve until the
    // last step is no larger than that, so fine detail does not alias.
    std::vector<std::unique_ptr<RenderTarget>> steps;
    const RenderTarget* from = &target;
    int sx = x0, sw = w, sh = h;
    int sy = target.gl_row(y0, y0 + h);
    bool top_first = target.rows_top_first();
    for (;;) {
        // From 1000x600 to 200x100 the sizes run 500x300, 250x150, 200x100. A side that reaches
        // its output size early stays there while the other goes on halving.
        const bool last = sw <= 2 * out_width && sh <= 2 * out_height;
        const int tw = last ? out_width : std::max(out_width, (sw + 1) / 2);
        const int th = last ? out_height : std::max(out_height, (sh + 1) / 2);
        std::unique_ptr<RenderTarget> into = RenderTarget::create(tw, th);
        if (!into) {
            return nullptr;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from->resolved_framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into->resolved_framebuffer());
        // The scissor box would clip the blit.
        glDisable(GL_SCISSOR_TEST);
        // Pictures keep their top row first; the window its bottom row.
        const int src_top = top_first ? sy : sy + sh;
        // When the source top has the higher row number the blit mirrors the rows, so a step
        // stores its top row at row 0 and top_first holds from then on.
        const int src_bottom = top_first ? sy + sh : sy;
        glBlitFramebuffer(sx, src_top, sx + sw, src_bottom, 0, 0, tw, th, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        from = into.get();
        steps.push_back(std::move(into));
        sx = 0;
        sy = 0;
        sw = tw;
        sh = th;
        top_first = true;
        if (last) {
            break;
        }
    }
    glFlush();
    std::unique_ptr<AsyncReadback> r(new AsyncReadback());
    r->width_ = out_width;
    r->height_ = out_height;
    // The poll that queues the read must not be the one that tests its fence, hence at least one
    // frame.
    r->frames_left_ = std::max(1, min_frames);
    r->steps_ = std::move(steps);
    return r;
}

AsyncReadback::~AsyncReadback() {
    if (!GlContext::has_current()) {
        return;
    }
    if (fence_ != nullptr) {
        glDeleteSync(static_cast<GLsync>(fence_));
    }
    if (pbo_ != 0) {
        glDeleteBuffers(1, &pbo_);
    }
}

std::optional<Image> AsyncReadback::poll() {
    if (done_) {
        return std::nullopt;
    }
    // Steps without a buffer mean that the shrinking was queued but its read was not; pbo_ being
    // set keeps the read from being queued twice.
    if (!steps_.empty() && pbo_ == 0) {
        read_into_buffer(*steps_.back(), 0, 0);
    }
    if (frames_left_ > 0) {
        --frames_left_;
        return std::nullopt;
    }
    GLint status = GL_UNSIGNALED;
    glGetSynciv(static_cast<GLsync>(fence_), GL_SYNC_STATUS, 1, nullptr, &status);
    if (status != GL_SIGNALED) {
        return std::nullopt;
    }
    return take();
}

std::optional<Image> AsyncReadback::finish() {
    if (done_) {
        return std::nullopt;
    }
    if (!steps_.empty() && pbo_ == 0) {
        read_into_buffer(*steps_.back(), 0, 0);
    }
    // The wait lasts five seconds at most and ignores frames_left_; if the GPU needs longer,
    // mapping the buffer in take waits for the rest.
    glClientWaitSync(static_cast<GLsync>(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, 5'000'000'000ull);
    return take();
}

std::optional<Image> AsyncReadback::take() {
    // Set before mapping, so a failed map also ends the read-back: nullopt now and on later calls.
    done_ = true;
    steps_.clear();
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pbo_);
    size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    const void* mapped =
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    std::optional<Image> out;
    if (mapped != nullptr) {
        std::vector<std::uint8_t> rgba(bytes);
        std::memcpy(rgba.data(), mapped, bytes);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        if (flip_) {
            RenderTarget::flip_rows(rgba, width_, height_);
        }
        out = Image(width_, height_, std::move(rgba));
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return out;
}

}  // namespace engine
