#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Rect2.h"
#include "engine/image/Image.h"

namespace engine {
class CanvasRenderer;
class Viewport;
}  // namespace engine

namespace glimmaro {

// Where a photo's picture comes from: a region of the last drawn frame,
// read back a few frames later so the read never stalls the frame that drew
// it, or a card drawn off screen. The app registers one over its renderer;
// without one (a run with no drawing) every read comes back empty.
class FotoQuelle {
public:
    static constexpr const char* kName = "FotoQuelle";

    // One pending read: called once a frame with `jetzt` false it gives the
    // picture when it is ready; with `jetzt` true it waits for it. Each read
    // hands its picture over once.
    using Lesung = std::function<std::optional<engine::Image>(bool jetzt)>;

    // `renderer` may be null; it must outlive this.
    explicit FotoQuelle(engine::CanvasRenderer* renderer = nullptr);
    virtual ~FotoQuelle() = default;

    // Rendered pixels per view unit of the last frame (1 before any).
    virtual double scale() const;
    // The frame's size in view units; empty before the first frame.
    virtual engine::Vec2 view_size() const;
    // Starts reading `view_rect` (view units) of the last frame, shrunk to
    // at most `breite` pixels wide before it leaves the GPU; an empty
    // function when nothing can be read.
    virtual Lesung lesen(const engine::Rect2& view_rect, int breite, int min_frames);
    // What lies below `viewport`, drawn off screen at its size; empty when
    // nothing can be drawn.
    virtual engine::Image abbilden(engine::Viewport& viewport);

private:
    engine::CanvasRenderer* renderer_ = nullptr;
};

}  // namespace glimmaro
