/*
 * Answers point and shape queries by walking the scene tree's group of areas. areas narrows the
 * group to one canvas, found_by applies the query's filters, and a bounding box test then spares
 * most of the exact geometry tests. Hits keep the order in which areas lists them.
 */
#include "engine/physics/PhysicsSpace.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
namespace {

bool found_by(const Area2D& area, const PhysicsSpace::Query& query) {
    // An area without shapes is dropped here, before its bounds, then just a default rectangle,
    // are looked at.
    return &area != query.exclude && area.is_monitorable() &&
           (area.collision_layer() & query.collision_mask) != 0 && area.shape_count() > 0;
}

bool full(const std::vector<Area2D*>& hits, const PhysicsSpace::Query& query) {
    return query.max_results > 0 && static_cast<int>(hits.size()) >= query.max_results;
}

}  // namespace

std::vector<Area2D*> PhysicsSpace::areas(const CanvasLayer* canvas) const {
    std::vector<Area2D*> out;
    for (Node* node : tree_.get_nodes_in_group(Area2D::kGroup)) {
        // Group members that are not areas give null here and are skipped.
        auto* area = dynamic_cast<Area2D*>(node);
        if (area && area->canvas_layer() == canvas) {
            out.push_back(area);
        }
    }
    return out;
}

std::vector<Area2D*> PhysicsSpace::areas_meeting(std::uint32_t mask) const {
    std::vector<Area2D*> out;
    for (Node* node : tree_.members_of(Area2D::kGroup)) {
        auto* area = dynamic_cast<Area2D*>(node);
        // Only the layer is checked; whether an area is monitorable, has shapes or lies in a given
        // canvas is left to the caller.
        if (area && (area->collision_layer() & mask) != 0) {
            out.push_back(area);
        }
    }
    return out;
}

std::vector<Area2D*> PhysicsSpace::intersect_point(Vec2 point, const Query& query) const {
    std::vector<Area2D*> hits;
    for (Area2D* area : areas(query.canvas)) {
        // Checked before the next area is tested, so with max_results 1 the loop ends right after
        // the first hit.
        if (full(hits, query)) {
            break;
        }
        // The small margin lets a point on the box's edge, or just off it through rounding, reach
        // the exact test, which decides.
        if (found_by(*area, query) && area->global_bounds().grow(1e-9).has_point(point) &&
            area->has_global_point(point)) {
            hits.push_back(area);
        }
    }
    return hits;
}

std::vector<Area2D*> PhysicsSpace::intersect_shape(const Shape2D& shape, const Transform2D& xform,
                                                   const Query& query) const {
    std::vector<Area2D*> hits;
    // The box of the asking shape is the same for each area, so it is computed once before the
    // loop.
    Rect2 box = shape.bounds(xform);
    for (Area2D* area : areas(query.canvas)) {
        if (full(hits, query)) {
            break;
        }
        if (found_by(*area, query) && area->global_bounds().intersects(box, true) &&
            area->overlaps_shape(shape, xform)) {
            hits.push_back(area);
        }
    }
    return hits;
}

}  // namespace engine
