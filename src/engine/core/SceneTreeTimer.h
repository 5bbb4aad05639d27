#pragma once

#include <cstdint>

#include "engine/core/Signal.h"

namespace engine {

// A one-shot countdown owned by the tree: `timeout` fires once, then the tree
// lets go of it. Connect with an owner node so a freed screen is not called.
class SceneTreeTimer final {
public:
    SceneTreeTimer(double seconds, bool process_always)
        : time_left_(seconds), process_always_(process_always) {}

    double time_left() const { return time_left_ > 0.0 ? time_left_ : 0.0; }
    void set_time_left(double seconds) { time_left_ = seconds; }
    // True: counts down while the tree is paused.
    bool process_always() const { return process_always_; }
    bool is_done() const { return done_; }
    // Stops it without firing.
    void cancel() { done_ = true; }

    Signal<> timeout;

private:
    friend class SceneTree;
    // Returns true when it fired this step.
    bool advance(double delta, bool tree_paused);

    double time_left_;
    bool process_always_;
    bool done_ = false;
    std::uint64_t created_frame_ = 0;
};

}  // namespace engine
