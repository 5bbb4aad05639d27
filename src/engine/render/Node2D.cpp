/*
 * Converts canvas-space positions and transforms through the parent's inverse before storing them;
 * without a parent item they are stored as given.
 */
#include "engine/render/Node2D.h"

namespace engine {

void Node2D::set_global_position(Vec2 p) {
    const CanvasItem* parent = parent_item();
    set_position(parent != nullptr ? parent->global_transform().inverse().xform(p) : p);
}

void Node2D::set_transform(const Transform2D& t) {
    // Fields are written directly so that transform_changed runs once.
    position_ = t.origin;
    rotation_ = t.get_rotation();
    scale_ = t.get_scale();
    transform_changed();
}

void Node2D::set_global_transform(const Transform2D& t) {
    const CanvasItem* parent = parent_item();
    set_transform(parent != nullptr ? parent->global_transform().inverse() * t : t);
}

}  // namespace engine
