#include "gameplay/camera/OcclusionSampler.h"

#include <algorithm>

#include "engine/physics/Area2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "gameplay/fish/Fish.h"

namespace glimmaro {
namespace {

bool hides(const engine::Area2D& area, const Fish& fish) {
    if (!area.has_meta("depth_layer") || area.link() == &fish) {
        return false;
    }
    const engine::Value depth = area.get_meta("depth_layer");
    return depth.is_number() && depth.get<double>() > fish.depth_layer;
}

}  // namespace

double OcclusionSampler::visibility(const Fish& fish, const engine::PhysicsSpace* space) {
    if (space == nullptr) {
        return 1.0;
    }
    const engine::Rect2 box = fish.world_rect();
    const double inset = 0.1 * std::min(box.size.x, box.size.y);
    const engine::Rect2 inner = box.grow(-inset);
    engine::PhysicsSpace::Query query;
    query.collision_mask = LAYER_FISH_BODY | LAYER_OCCLUDER;
    // No cap: a crowd of fish at one point must not push out the kelp in front.
    query.max_results = 0;
    int blocked = 0;
    for (int i = 0; i < SAMPLES_X; ++i) {
        for (int j = 0; j < SAMPLES_Y; ++j) {
            const engine::Vec2 point{inner.position.x + inner.size.x * (i + 0.5) / SAMPLES_X,
                                     inner.position.y + inner.size.y * (j + 0.5) / SAMPLES_Y};
            const auto found = space->intersect_point(point, query);
            if (std::any_of(found.begin(), found.end(),
                            [&](const engine::Area2D* area) { return hides(*area, fish); })) {
                ++blocked;
            }
        }
    }
    return 1.0 - static_cast<double>(blocked) / (SAMPLES_X * SAMPLES_Y);
}

}  // namespace glimmaro
