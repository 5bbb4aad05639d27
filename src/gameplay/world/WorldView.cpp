/*
 * Answers which part of the world the current camera shows and whether an item lies in it. sees
 * builds on visible_rect and treats a missing rectangle as seen, so a piece without a usable
 * camera keeps drawing.
 */
#include "gameplay/world/WorldView.h"

#include "engine/os/ViewScale.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasItem.h"

namespace glimmaro {

std::optional<engine::Rect2> WorldView::visible_rect(const engine::CanvasItem& item) {
    if (item.canvas_layer() != nullptr) {
        return std::nullopt;
    }
    const engine::Camera2D* camera = engine::Camera2D::current_for(item);
    if (camera == nullptr || camera->zoom().x <= 0.0 || camera->zoom().y <= 0.0) {
        return std::nullopt;
    }
    engine::Rect2 view = camera->visible_rect();
    if (!view.has_area()) {
        return std::nullopt;
    }
    return view;
}

bool WorldView::sees(const engine::CanvasItem& item, double margin) {
    std::optional<engine::Rect2> view = visible_rect(item);
    if (!view) {
        return true;
    }
    // Only the origin is tested, so the margin has to cover how far a piece reaches from it.
    // Points exactly on the grown edge count as seen.
    engine::Vec2 at = item.global_transform().origin;
    engine::Rect2 grown = view->grow(margin);
    return at.x >= grown.position.x && at.y >= grown.position.y && at.x <= grown.end().x &&
           at.y <= grown.end().y;
}

engine::Vec2 WorldView::view_size(const engine::CanvasItem& item) {
    if (const engine::Camera2D* camera = engine::Camera2D::current_for(item)) {
        return camera->view_size();
    }
    return engine::ViewScale().view_size();
}

}  // namespace glimmaro
