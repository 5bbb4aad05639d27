/*
 * Counts a one-shot timer down and reports true just once, on the step where time runs out.
 */
#include "engine/core/SceneTreeTimer.h"

namespace engine {

bool SceneTreeTimer::advance(double delta, bool tree_paused) {
    if (done_ || (tree_paused && !process_always_)) {
        return false;
    }
    time_left_ -= delta;
    if (time_left_ > 0.0) {
        return false;
    }
    done_ = true;
    return true;
}

}  // namespace engine
