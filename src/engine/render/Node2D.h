#pragma once

#include "engine/render/CanvasItem.h"

namespace engine {

// A canvas item placed by position, rotation (radians, clockwise on screen)
// and scale; a negative scale mirrors, and x and y scale independently.
class Node2D : public CanvasItem {
public:
    Node2D() = default;
    explicit Node2D(std::string name) : CanvasItem(std::move(name)) {}

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) {
        position_ = p;
        transform_changed();
    }
    double rotation() const { return rotation_; }
    void set_rotation(double radians) {
        rotation_ = radians;
        transform_changed();
    }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) {
        scale_ = s;
        transform_changed();
    }

    void translate(Vec2 offset) { set_position(position_ + offset); }
    void rotate(double radians) { set_rotation(rotation_ + radians); }

    // In the canvas of this item's layer.
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);
    double global_rotation() const { return global_transform().get_rotation(); }
    // Sets position, rotation and scale so that the global transform becomes `t`.
    void set_global_transform(const Transform2D& t);

    Transform2D local_transform() const override {
        return Transform2D::from_parts(position_, rotation_, scale_);
    }
    void set_transform(const Transform2D& t);

    // Local space to the canvas and back (the names scene code expects).
    Vec2 to_global(Vec2 local) const { return to_canvas(local); }

private:
    Vec2 position_;
    double rotation_ = 0.0;
    Vec2 scale_{1.0, 1.0};
};

}  // namespace engine
