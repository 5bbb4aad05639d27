#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/image/Image.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// A read-back of a region of a render target that does not stall the frame:
// the pixels go to a GL pixel buffer now and are handed over by `poll` once
// the GPU has finished and at least `min_frames` polls (frames) have passed.
class AsyncReadback final {
public:
    // Null when the region misses the target or no GL context is current.
    static std::unique_ptr<AsyncReadback> start(const RenderTarget& target, int x, int y, int width,
                                                int height, int min_frames = 2);
    // The same region shrunk on the GPU to `out_width` x `out_height` first
    // (halving steps, then one linear step), so only the small picture
    // travels back; a size no smaller than the region reads it as it is.
    static std::unique_ptr<AsyncReadback> start_scaled(const RenderTarget& target, int x, int y,
                                                       int width, int height, int out_width,
                                                       int out_height, int min_frames = 2);
    ~AsyncReadback();
    AsyncReadback(const AsyncReadback&) = delete;
    AsyncReadback& operator=(const AsyncReadback&) = delete;

    // Call once a frame; the picture once, then nullopt.
    std::optional<Image> poll();
    // Waits for the GPU and hands the picture over now (tests, shutdown).
    std::optional<Image> finish();
    bool done() const { return done_; }

private:
    AsyncReadback() = default;
    std::optional<Image> take();
    // Queues the read of all of `picture` into the pixel buffer.
    void read_into_buffer(const RenderTarget& picture, int x, int y);

    // The shrunk picture, read one poll after the shrinking was queued, so
    // the main thread does not wait for it (a software renderer draws the
    // shrinking on its own threads meanwhile).
    std::vector<std::unique_ptr<RenderTarget>> steps_;

    unsigned pbo_ = 0;
    void* fence_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int frames_left_ = 0;
    bool flip_ = false;
    bool done_ = false;
};

}  // namespace engine
