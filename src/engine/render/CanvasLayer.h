#pragma once

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Transform2D.h"

namespace engine {

class SceneTree;

// A drawing layer: the canvas items below it draw above every lower layer
// and below every higher one, whatever its place in the tree, fixed to the
// screen (cameras move only the default canvas, which sits at layer 0).
// Transforms, visibility and modulate of canvas items above it do not reach in.
class CanvasLayer : public Node {
public:
    static constexpr int kLayerMin = -100;
    static constexpr int kLayerMax = 120;
    static constexpr const char* kGroup = "_canvas_layers";

    CanvasLayer();
    explicit CanvasLayer(std::string name, int layer = 1);

    int layer() const { return layer_; }
    // Clamped to kLayerMin..kLayerMax.
    void set_layer(int layer);

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // The layer's own transform, view units of the screen.
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset) { offset_ = offset; }
    double rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    Transform2D transform() const { return Transform2D::from_parts(offset_, rotation_, scale_); }

    // Whether `tree` holds a visible layer at index `min_layer` or above
    // (windows over the whole screen live at 50 and up).
    static bool has_visible_layer_at_least(const SceneTree& tree, int min_layer);

    Signal<> visibility_changed;

private:
    int layer_ = 1;
    bool visible_ = true;
    Vec2 offset_;
    double rotation_ = 0.0;
    Vec2 scale_{1.0, 1.0};
};

}  // namespace engine
