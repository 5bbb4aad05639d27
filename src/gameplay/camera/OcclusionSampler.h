#pragma once

#include <limits>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/physics/Shape2D.h"

namespace engine {
class Area2D;
class PhysicsSpace;
}  // namespace engine

namespace glimmaro {

class Fish;

// How much of a fish a photo sees: a grid of points over its box, each
// hidden only by an area of a nearer layer.
class OcclusionSampler final {
public:
    static constexpr unsigned LAYER_FISH_BODY = 1u << 1;
    static constexpr unsigned LAYER_OCCLUDER = 1u << 2;
    static constexpr int SAMPLES_X = 4;
    static constexpr int SAMPLES_Y = 3;

    static double visibility(const Fish& fish, const engine::PhysicsSpace* space);
    // A tagged fish or occluder area, read once per photo: its shapes as
    // placed now (the area's own, valid while nothing moves), each with a box
    // that is tested before the shape.
    struct Blocker {
        const engine::Area2D* area = nullptr;
        engine::Rect2 bounds;
        double depth = 0.0;
        const std::vector<engine::Shape2D::Placed>* shapes = nullptr;
        std::vector<engine::Rect2> shape_bounds;
    };
    // Every tagged area deeper than `above_depth` whose box meets `region`,
    // so one pass serves a photo. Points are tested against the shapes later.
    static std::vector<Blocker> blockers(
        const engine::PhysicsSpace& space, const engine::Rect2& region,
        double above_depth = -std::numeric_limits<double>::infinity());
    // `box` is the fish's photo box.
    static double visibility_among(const Fish& fish, const engine::Rect2& box,
                                   const std::vector<Blocker>& blockers);
    // The part of a photo box whose sample points decide the visibility.
    static engine::Rect2 sample_box(const engine::Rect2& box);
};

}  // namespace glimmaro
