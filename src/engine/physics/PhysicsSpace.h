#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Area2D;
class CanvasLayer;
class SceneTree;

// The queries over every area of one scene tree. Areas of one canvas (the
// default canvas, or one drawing layer) share a space; a query names the
// canvas it asks in. The view holds nothing, so it is made where it is used.
class PhysicsSpace final {
public:
    struct Query {
        // Areas whose collision layer shares a bit with the mask are found.
        std::uint32_t collision_mask = 0xffffffffu;
        // 0 or less: no limit.
        int max_results = 32;
        // The canvas asked in: null for the default canvas.
        const CanvasLayer* canvas = nullptr;
        // An area to leave out (the asker's own).
        const Area2D* exclude = nullptr;
    };

    explicit PhysicsSpace(const SceneTree& tree) : tree_(tree) {}

    // Monitorable areas containing the point, in tree order, at most
    // `max_results` of them.
    std::vector<Area2D*> intersect_point(Vec2 point, const Query& query) const;
    // Monitorable areas sharing area with the shape placed by `xform`.
    std::vector<Area2D*> intersect_shape(const Shape2D& shape, const Transform2D& xform,
                                         const Query& query) const;

    // The areas of one canvas, in tree order.
    std::vector<Area2D*> areas(const CanvasLayer* canvas) const;
    // The areas of every canvas whose collision layer meets `mask`, in no
    // particular order and without sorting the tree: for callers that judge
    // every one of them anyway.
    std::vector<Area2D*> areas_meeting(std::uint32_t mask) const;

private:
    const SceneTree& tree_;
};

}  // namespace engine
