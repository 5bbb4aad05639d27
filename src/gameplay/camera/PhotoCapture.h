#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Rect2.h"
#include "engine/io/Value.h"

namespace engine {
class PhysicsSpace;
}

namespace glimmaro {

// What one shutter press caught: every fish in the frame scored, the best
// shot per species kept and priced, and a bonus for several species.
class PhotoCapture final {
public:
    static engine::Value evaluate(const engine::Rect2& frame_world,
                                  const std::vector<engine::Node*>& fish_nodes,
                                  const engine::PhysicsSpace* space,
                                  const std::vector<std::string>& known_species);
};

}  // namespace glimmaro
