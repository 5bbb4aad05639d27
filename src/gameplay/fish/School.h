#pragma once

#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vec2.h"

namespace glimmaro {

class Fish;

// One group of fish swimming together: cohesion, separation and alignment.
class School final {
public:
    static constexpr double kCohesion = 0.55;
    static constexpr double kSeparation = 1.5;
    static constexpr double kAlignment = 0.45;

    void add(Fish* fish);
    // Drops freed members, then gives every member but `fish`.
    std::vector<Fish*> neighbors_of(const Fish* fish);
    // Drops the members that no longer exist.
    void prune();
    const std::vector<engine::ObjectRef<Fish>>& members() const { return members_; }
    std::size_t size() const { return members_.size(); }

    // A unit steering direction for a member, or zero.
    static engine::Vec2 steer(engine::Vec2 position, engine::Vec2 velocity,
                              const std::vector<engine::Vec2>& positions,
                              const std::vector<engine::Vec2>& velocities, double personal_space);

private:
    std::vector<engine::ObjectRef<Fish>> members_;
};

}  // namespace glimmaro
