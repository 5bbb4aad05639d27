/*
 * Hands photo code a region of the last frame as a pollable read, or a viewport drawn off screen,
 * and gives sizes in view units.
 */
#include "gameplay/world/FotoQuelle.h"

#include "engine/render/AsyncReadback.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Viewport.h"

namespace glimmaro {

FotoQuelle::FotoQuelle(engine::CanvasRenderer* renderer) : renderer_(renderer) {}

double FotoQuelle::scale() const {
    return renderer_ && renderer_->frame() ? renderer_->frame_scale() : 1.0;
}

engine::Vec2 FotoQuelle::view_size() const {
    if (!renderer_ || !renderer_->frame() || renderer_->frame_scale() <= 0.0)
        return {};
    // Frame pixels divided by the scale give view units: 1920 pixels at scale 1.5 are 1280 units.
    const double s = renderer_->frame_scale();
    return {renderer_->frame()->width() / s, renderer_->frame()->height() / s};
}

FotoQuelle::Lesung FotoQuelle::lesen(const engine::Rect2& view_rect, int breite, int min_frames) {
    if (!renderer_)
        return {};
    std::shared_ptr<engine::AsyncReadback> read =
        renderer_->start_readback(view_rect, min_frames, breite);
    if (!read)
        return {};
    // The function shares ownership of the read, which therefore lives as long as a copy of the
    // function does.
    return [read](bool jetzt) { return jetzt ? read->finish() : read->poll(); };
}

engine::Image FotoQuelle::abbilden(engine::Viewport& viewport) {
    return renderer_ ? renderer_->render_viewport(viewport) : engine::Image();
}

}  // namespace glimmaro
