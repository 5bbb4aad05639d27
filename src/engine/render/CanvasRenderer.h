#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/image/Image.h"
#include "engine/os/FrameRenderer.h"
#include "engine/render/AsyncReadback.h"
#include "engine/render/CanvasOrder.h"
#include "engine/render/FrameBatch.h"
#include "engine/render/GlyphPages.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class Node;
class Viewport;

// Draws a scene tree's canvas items each frame: collects them in draw
// order, turns their retained draw lists into batches and draws those into
// the frame picture, which then fills the window. The frame picture is the
// view at base size (scaled to the window afterwards) or the window's own
// resolution with view units scaled up, as the display's scale mode says;
// the mode may change between any two frames. A frame of exactly the
// window's size without multisampling is drawn into the window itself.
// Edges are smoothed by the draw lists' fringes, so frames are drawn without
// multisampling unless it is asked for, and never on a software renderer.
// Also renders subtrees off screen and hands out parts of the last frame.
class CanvasRenderer final : public FrameRenderer {
public:
    // Null, with a log line, when no GL context is current.
    static std::unique_ptr<CanvasRenderer> create();
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void render_frame(SceneTree& tree, const Display& display) override;
    // The last frame as a PNG file.
    bool write_screenshot(const std::string& path) override;

    // Draws `items` over `target`, cleared to `clear` first; `scale` is
    // target pixels per view unit.
    void draw_items(const std::vector<CanvasDrawItem>& items, RenderTarget& target, double scale,
                    const Color& clear);
    // `root` and what lies below it as a canvas of its own (its parents'
    // transforms left out), `width` x `height` pixels; empty when it fails.
    Image render_to_image(Node& root, int width, int height, const Color& clear = {0, 0, 0, 0});
    // A viewport's canvas at its size, under its own camera.
    Image render_viewport(Viewport& viewport);

    // A part of the last frame, in view units; empty before the first frame.
    Image capture_region(const Rect2& view_rect) const;
    // The same, handed over a few frames later without stalling this one;
    // with `max_width`, shrunk on the GPU to at most that many pixels wide
    // (the height in proportion, rounded).
    std::unique_ptr<AsyncReadback> start_readback(const Rect2& view_rect, int min_frames = 2,
                                                  int max_width = 0) const;
    // Where the last frame was drawn (a picture, or the window until its next
    // swap) and its pixels per view unit.
    const RenderTarget* frame() const { return frame_.get(); }
    double frame_scale() const { return frame_scale_; }

    void set_clear_color(const Color& c) { clear_ = c; }
    // Multisampling of the frame picture (0, the default, for none); from the
    // next frame on. A software renderer keeps 0: there it would double the
    // cost of every frame.
    void set_samples(int samples);
    int samples() const { return samples_; }
    // Whether GL draws on the CPU (llvmpipe and its kin).
    bool software() const { return software_; }
    Renderer& renderer() { return *renderer_; }
    // Figures of the last finished frame (draw calls, batches, triangles).
    const Renderer::Stats& last_stats() const { return renderer_->last_frame_stats(); }
    // Batches of the last drawing, for tests and benchmarks.
    const FrameBatch& last_batch() const { return batch_; }

private:
    CanvasRenderer() = default;
    // Sizes the frame's target (window or picture); false when none can be made.
    bool fit_frame(int width, int height);
    void build_batch(const std::vector<CanvasDrawItem>& items, const Vec2& target_size,
                     double scale, const Color& clear);
    // Where a command's picture lies; `packed` allows the atlas copy.
    TextureAtlas::Place place_of(const DrawCommand& command, bool packed);
    PixelRect pixel_rect(const Rect2& view_rect) const;

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderTarget> frame_;
    FrameBatch batch_;
    GlyphPages glyphs_;
    TextureAtlas atlas_;
    ObjectRef<Node> shown_screen_;
    Color clear_{0, 0, 0, 1};
    int samples_ = 0;
    bool software_ = false;
    bool window_multisampled_ = false;
    double frame_scale_ = 1.0;
    int frames_drawn_ = 0;
};

}  // namespace engine
