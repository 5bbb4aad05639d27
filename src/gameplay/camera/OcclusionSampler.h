#pragma once

namespace engine {
class PhysicsSpace;
}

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
};

}  // namespace glimmaro
