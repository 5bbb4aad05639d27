#pragma once

#include <optional>

#include "engine/core/Rect2.h"

namespace engine {
class CanvasItem;
}

namespace glimmaro {

// The part of the world a scenery piece is seen in: the current camera's
// view in canvas coordinates. Pieces use it to skip redraws out of view.
class WorldView final {
public:
    // None without a camera (or on a screen-fixed layer): everything counts as seen.
    static std::optional<engine::Rect2> visible_rect(const engine::CanvasItem& item);
    // Whether the item's origin lies in the view grown by `margin` on every side.
    static bool sees(const engine::CanvasItem& item, double margin);
    // The size of the view the item's tree shows, in view units.
    static engine::Vec2 view_size(const engine::CanvasItem& item);
};

}  // namespace glimmaro
