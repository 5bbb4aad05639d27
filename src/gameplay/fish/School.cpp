/*
 * Keeps the members of a fish group as references that notice when a fish is gone, and works out
 * where one member should steer. Callers take the neighbours first and pass their positions and
 * velocities to steer, which holds no state.
 */
#include "gameplay/fish/School.h"

#include <algorithm>

#include "gameplay/fish/Fish.h"

namespace glimmaro {

void School::add(Fish* fish) {
    if (fish != nullptr) {
        members_.emplace_back(fish);
    }
}

void School::prune() {
    std::erase_if(members_, [](const engine::ObjectRef<Fish>& ref) { return !ref; });
}

// Pruning first is what guarantees that no null pointer ends up in the result.
std::vector<Fish*> School::neighbors_of(const Fish* fish) {
    prune();
    std::vector<Fish*> out;
    for (const engine::ObjectRef<Fish>& ref : members_) {
        if (ref.get() != fish) {
            out.push_back(ref.get());
        }
    }
    return out;
}

engine::Vec2 School::steer(engine::Vec2 position, engine::Vec2 velocity,
                           const std::vector<engine::Vec2>& positions,
                           const std::vector<engine::Vec2>& velocities, double personal_space) {
    if (positions.empty()) {
        return {};
    }
    engine::Vec2 centre;
    engine::Vec2 velocity_sum;
    engine::Vec2 push;
    for (const engine::Vec2& other : positions) {
        centre += other;
        const double d = position.distance_to(other);
        if (d > 0.01 && d < personal_space) {
            // The push grows as the gap closes: at a quarter of the personal space it weighs 0.75.
            // With a single neighbour it balances cohesion at about 0.63 of that space.
            push += (position - other).normalized() * (1.0 - d / personal_space);
        }
    }
    for (const engine::Vec2& v : velocities) {
        velocity_sum += v;
    }
    // Both means divide by the number of positions, so the two lists must describe the same
    // neighbours.
    const auto count = static_cast<double>(positions.size());
    centre /= count;
    const engine::Vec2 mean_velocity = velocity_sum / count;

    const engine::Vec2 cohesion = (centre - position).normalized() * kCohesion;
    const engine::Vec2 separation = push * kSeparation;
    const engine::Vec2 alignment = mean_velocity.length() > 0.01
                                       ? (mean_velocity - velocity).normalized() * kAlignment
                                       : engine::Vec2{};
    const engine::Vec2 total = cohesion + separation + alignment;
    return total.length_squared() < 0.0001 ? engine::Vec2{} : total.normalized();
}

}  // namespace glimmaro
