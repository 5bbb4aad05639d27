/*
 * Places an area's shapes in the canvas, tests them against points, shapes and other areas, and
 * tracks which areas overlap it. The geometric tests go through placed_parts, which caches the
 * placed shapes together with their bounding box. Each monitoring step compares the areas found
 * now with the stored ones and emits the difference, exits before entries. Membership of the
 * group, held from enter_tree to exit_tree, is what lets PhysicsSpace find the area.
 */
#include "engine/physics/Area2D.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsSpace.h"

namespace engine {

void Area2D::set_monitoring(bool on) {
    if (monitoring_ && !on) {
        // The exits are emitted while monitoring_ is still true, so a handler that asks
        // is_monitoring sees the old state.
        forget_overlaps();
    }
    monitoring_ = on;
}

void Area2D::add_shape(Shape2D shape, const Transform2D& local) {
    shapes_.push_back({std::move(shape), local});
    placed_valid_ = false;
}

void Area2D::clear_shapes() {
    shapes_.clear();
    placed_valid_ = false;
}

// Placing a shape builds a hull, so the placed parts and their box are kept
// until the area moves or its shapes change: most areas stand still.
const std::vector<Shape2D::Placed>& Area2D::placed_parts() const {
    const Transform2D at = global_transform();
    // The transform is compared on each call, so a move needs no invalidation; only changes to the
    // shape list clear the flag.
    if (placed_valid_ && at == placed_at_) {
        return placed_;
    }
    placed_.clear();
    placed_.reserve(shapes_.size());
    placed_bounds_ = Rect2{};
    bool first = true;
    for (const Part& part : shapes_) {
        placed_.push_back(part.shape.placed(at * part.local));
        const Shape2D::Placed& p = placed_.back();
        // A part with an empty core adds nothing to the box but keeps its place in placed_.
        if (p.core.empty()) {
            continue;
        }
        // The box starts at the first core point, expands over the others and is then widened by
        // the radius: points (0,0) and (4,0) with radius 1 give a box from (-1,-1) to (5,1).
        Rect2 b(p.core[0], {});
        for (Vec2 v : p.core) {
            b = b.expand(v);
        }
        b = b.grow(p.radius);
        // The first box replaces the default rectangle instead of merging with it, so the default
        // cannot influence the bounds.
        placed_bounds_ = first ? b : placed_bounds_.merge(b);
        first = false;
    }
    placed_at_ = at;
    placed_valid_ = true;
    return placed_;
}

Rect2 Area2D::global_bounds() const {
    // Called for its side effect: it brings placed_bounds_ up to date before the box is returned.
    placed_parts();
    return placed_bounds_;
}

bool Area2D::has_global_point(Vec2 point) const {
    for (const Shape2D::Placed& part : placed_parts()) {
        if (Shape2D::contains(part, point)) {
            return true;
        }
    }
    return false;
}

bool Area2D::overlaps_shape(const Shape2D& shape, const Transform2D& xform) const {
    Shape2D::Placed theirs = shape.placed(xform);
    for (const Shape2D::Placed& mine : placed_parts()) {
        if (Shape2D::overlaps(mine, theirs)) {
            return true;
        }
    }
    return false;
}

bool Area2D::overlaps_area(const Area2D& other) const {
    // The box test spares distant pairs the comparison of each part with each other part.
    if (!global_bounds().intersects(other.global_bounds(), true)) {
        return false;
    }
    const std::vector<Shape2D::Placed>& theirs = other.placed_parts();
    for (const Shape2D::Placed& mine : placed_parts()) {
        for (const Shape2D::Placed& t : theirs) {
            if (Shape2D::overlaps(mine, t)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Area2D*> Area2D::overlapping_areas() const {
    std::vector<Area2D*> out;
    for (const ObjectRef<Area2D>& ref : overlaps_) {
        // Empty references are skipped, so callers get no null pointers.
        if (ref) {
            out.push_back(ref.get());
        }
    }
    return out;
}

void Area2D::enter_tree() {
    Node2D::enter_tree();
    add_to_group(kGroup);
}

void Area2D::exit_tree() {
    forget_overlaps();
    remove_from_group(kGroup);
    Node2D::exit_tree();
}

void Area2D::forget_overlaps() {
    // The list is copied and overlaps_ emptied before emitting, so a handler already sees no
    // overlaps and a nested call does not report the same exits again.
    std::vector<Area2D*> gone = overlapping_areas();
    overlaps_.clear();
    for (Area2D* other : gone) {
        area_exited.emit(other);
    }
}

void Area2D::physics_process(double /*delta*/) {
    if (!monitoring_ || !get_tree()) {
        return;
    }
    PhysicsSpace::Query query;
    query.collision_mask = mask_;
    query.max_results = 0;
    query.canvas = canvas_layer();
    query.exclude = this;
    std::vector<Area2D*> now;
    for (Area2D* other : PhysicsSpace(*get_tree()).areas(query.canvas)) {
        // The match is one-way: the other's layer is held against this area's mask, and the
        // other's own mask plays no part. The cheap checks come before the geometry.
        if (other != this && other->is_monitorable() && (other->collision_layer() & mask_) != 0 &&
            overlaps_area(*other)) {
            now.push_back(other);
        }
    }
    // The old set must be read before overlaps_ is refilled. The new set is stored before any
    // signal, so handlers calling overlapping_areas get the current result.
    std::vector<Area2D*> before = overlapping_areas();
    overlaps_.clear();
    for (Area2D* other : now) {
        overlaps_.emplace_back(other);
    }
    // With A and B before and B and C now, A exits, C enters and B stays silent.
    for (Area2D* other : before) {
        if (std::find(now.begin(), now.end(), other) == now.end()) {
            area_exited.emit(other);
        }
    }
    for (Area2D* other : now) {
        if (std::find(before.begin(), before.end(), other) == before.end()) {
            area_entered.emit(other);
        }
    }
}

}  // namespace engine
