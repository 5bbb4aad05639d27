#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Node2D.h"

namespace engine {

// A region of the canvas made of shapes: it answers point and shape queries
// of its `PhysicsSpace` and, while monitoring, reports other areas entering
// and leaving it. Its collision layer says what it is, its mask what it
// looks for (bit i stands for layer value 1 << i). Tags are node metadata;
// `link` names the object the area stands for (a fish, a plant).
class Area2D : public Node2D {
public:
    static constexpr const char* kGroup = "_physics_areas";

    Area2D() = default;
    explicit Area2D(std::string name) : Node2D(std::move(name)) {}

    std::uint32_t collision_layer() const { return layer_; }
    void set_collision_layer(std::uint32_t layer) { layer_ = layer; }
    std::uint32_t collision_mask() const { return mask_; }
    void set_collision_mask(std::uint32_t mask) { mask_ = mask; }
    // Whether this area looks for others (and emits entered/exited).
    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool on);
    // Whether queries and monitoring areas can find this one.
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool on) { monitorable_ = on; }

    // `local` places the shape in the area's space.
    void add_shape(Shape2D shape, const Transform2D& local = {});
    void clear_shapes();
    int shape_count() const { return static_cast<int>(shapes_.size()); }

    Node* link() const { return link_.get(); }
    void set_link(Node* node) { link_ = node ? ObjectRef<Node>(node) : ObjectRef<Node>(); }

    // In the canvas of the area's layer.
    Rect2 global_bounds() const;
    bool has_global_point(Vec2 point) const;
    // The shapes as placed in the canvas now, for callers that test many
    // points against one area.
    const std::vector<Shape2D::Placed>& global_shapes() const { return placed_parts(); }
    bool overlaps_area(const Area2D& other) const;
    bool overlaps_shape(const Shape2D& shape, const Transform2D& xform) const;

    // Areas overlapping now, as found by the last monitoring step.
    std::vector<Area2D*> overlapping_areas() const;

    Signal<Area2D*> area_entered;
    Signal<Area2D*> area_exited;

protected:
    void enter_tree() override;
    void exit_tree() override;
    void physics_process(double delta) override;

private:
    struct Part {
        Shape2D shape;
        Transform2D local;
    };
    const std::vector<Shape2D::Placed>& placed_parts() const;
    void forget_overlaps();

    std::vector<Part> shapes_;
    std::uint32_t layer_ = 1;
    std::uint32_t mask_ = 1;
    bool monitoring_ = true;
    bool monitorable_ = true;
    ObjectRef<Node> link_;
    std::vector<ObjectRef<Area2D>> overlaps_;
    mutable std::vector<Shape2D::Placed> placed_;
    mutable Rect2 placed_bounds_;
    mutable Transform2D placed_at_;
    mutable bool placed_valid_ = false;
};

}  // namespace engine
