#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Node2D.h"

namespace engine {
class Texture;
}

namespace glimmaro {

// The painted backdrop of a level: one picture repeated mirrored to the
// sides, with a mirrored band above it, drawn at a scale, once.
class PaintedBackdrop : public engine::Node2D {
public:
    PaintedBackdrop() : Node2D("PaintedBackdrop") {}

    std::shared_ptr<engine::Texture> picture;
    double scale = 1.0;
    // The part shown, in picture pixels; y starts above the picture (negative).
    engine::Rect2 region;
    engine::Color tint{0.85f, 0.92f, 1.0f, 1.0f};

protected:
    void draw(engine::DrawList& list) override;
};

}  // namespace glimmaro
