#pragma once

// The game's global signals and nothing else: components announce events here
// without knowing who listens. A signal without a listener is still emitted.

#include <cstdint>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Vec2.h"
#include "engine/io/Value.h"

namespace engine {
class Node;
}

namespace glimmaro {

class EventBus final {
public:
    static constexpr const char* kName = "EventBus";

    engine::Signal<const std::string& /*world_id*/> dive_started;
    engine::Signal<const engine::Value& /*result*/> dive_finished;
    engine::Signal<double /*current*/, double /*maximum*/> oxygen_changed;
    // The creature object that entered or left the dive.
    engine::Signal<engine::Node* /*fish*/> fish_spawned;
    engine::Signal<engine::Node* /*fish*/> fish_despawned;
    // World position in the scene's global coordinates, after the layer's shift.
    engine::Signal<const std::string& /*hint_type*/, engine::Vec2 /*world_position*/>
        rare_fish_hint;
    engine::Signal<const engine::Value& /*photo*/> photo_taken;
    engine::Signal<const std::string& /*fish_id*/> species_discovered;
    engine::Signal<const std::string& /*fish_id*/, const std::string& /*old_grade*/,
                   const std::string& /*new_grade*/>
        grade_improved;
    engine::Signal<std::int64_t /*total*/> shells_changed;
    engine::Signal<std::int64_t /*total*/> prisma_changed;
    engine::Signal<bool /*an*/> testmodus_geaendert;
};

}  // namespace glimmaro
