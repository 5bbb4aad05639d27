#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/PropertyTweener.h"
#include "engine/core/Signal.h"
#include "engine/core/Tweener.h"

namespace engine {

class Node;

// A scripted animation: a sequence of steps, each a set of tweeners that run
// side by side. Tweeners are added in sequence unless `set_parallel` or
// `parallel()` says otherwise. A tween bound to a node dies with it and, in
// `Bound` pause mode, pauses when the node would. The tree advances it every
// frame from the frame after it was created until it finishes or is killed.
class Tween final {
public:
    // Bound: follow the bound node (unbound tweens stop while paused).
    // Stop: stop while the tree is paused. Process: run while paused too.
    enum class PauseMode { Bound, Stop, Process };

    Tween() = default;
    explicit Tween(const Node* bound);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Property track: starts from `getter()` when its step begins, ends at `to`.
    template <class T>
    PropertyTweener<T>& tween_property(std::function<std::type_identity_t<T>()> getter,
                                       std::function<void(const std::type_identity_t<T>&)> setter,
                                       T to, double duration) {
        auto tweener = std::make_unique<PropertyTweener<T>>(
            std::move(getter), std::move(setter), T{}, false, to, duration, trans_, ease_);
        return add_tweener(std::move(tweener));
    }
    // Method track: calls `method` with values from `from` to `to`.
    template <class T>
    PropertyTweener<T>& tween_method(std::function<void(const std::type_identity_t<T>&)> method,
                                     T from, std::type_identity_t<T> to, double duration) {
        auto tweener = std::make_unique<PropertyTweener<T>>(nullptr, std::move(method), from, true,
                                                            to, duration, trans_, ease_);
        return add_tweener(std::move(tweener));
    }
    Tweener& tween_interval(double seconds);
    Tweener& tween_callback(std::function<void()> callback);

    // From now on every tweener runs alongside the previous one.
    Tween& set_parallel(bool parallel = true);
    // Only the next tweener runs alongside the previous one.
    Tween& parallel();
    // The next tweener starts a new step (after `set_parallel`).
    Tween& chain();
    // How often the whole sequence runs; 0 = forever.
    Tween& set_loops(int loops = 0);
    // Defaults for the tweeners added afterwards (Linear, InOut at first).
    Tween& set_trans(Trans trans);
    Tween& set_ease(Ease ease);
    Tween& set_pause_mode(PauseMode mode);
    Tween& set_speed_scale(double scale);

    void pause() { running_ = false; }
    void play() { running_ = !killed_ && !finished_; }
    // Stops for good; the tree drops it.
    void kill() { killed_ = true; }
    bool is_running() const { return running_ && is_valid(); }
    // False once finished, killed or its bound node is gone.
    bool is_valid() const;
    int loops_done() const { return loops_done_; }

    // Advances by hand (also when paused); returns whether it still runs.
    bool custom_step(double delta);

    Signal<> finished;
    Signal<int> loop_finished;
    Signal<int> step_finished;

private:
    friend class SceneTree;

    template <class T>
    T& add_tweener(std::unique_ptr<T> tweener) {
        T& out = *tweener;
        place(std::move(tweener));
        return out;
    }
    void place(std::unique_ptr<Tweener> tweener);
    bool can_process(bool tree_paused) const;
    // Returns false once it should be dropped.
    bool advance(double delta);
    bool bound_alive() const;

    using Step = std::vector<std::unique_ptr<Tweener>>;
    std::vector<Step> steps_;
    std::shared_ptr<const NodeLife> bound_;
    bool is_bound_ = false;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    PauseMode pause_mode_ = PauseMode::Bound;
    double speed_scale_ = 1.0;
    int loops_ = 1;
    int loops_done_ = 0;
    std::size_t current_ = 0;
    bool step_started_ = false;
    bool parallel_ = false;
    bool next_parallel_ = false;
    bool next_chain_ = false;
    std::uint64_t created_frame_ = 0;
    bool running_ = true;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace engine
