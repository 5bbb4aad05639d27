/*
 * Builds a tween as a list of steps and plays it by spending a time budget. The builder calls hand
 * each tweener to place(), which puts it in the last step or a new one. advance() starts the
 * current step's tweeners, feeds them the time and passes on what the slowest leaves unused, so
 * one long frame can cross several steps. Callbacks and listeners may kill the tween or free its
 * bound node, so validity is tested again after they run.
 */
#include "engine/core/Tween.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

class IntervalTweener final : public Tweener {
public:
    explicit IntervalTweener(double seconds) : seconds_(seconds) {}

protected:
    double advance(double delta) override {
        elapsed_ += delta;
        double need = delay_ + std::max(seconds_, 0.0);
        // With a delay of 0.5 and 1.0 seconds to wait, 1.75 elapsed hands back 0.25. A negative
        // wait counts as zero.
        return elapsed_ >= need ? elapsed_ - need : -1.0;
    }

private:
    double seconds_;
};

class CallbackTweener final : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> callback) : callback_(std::move(callback)) {}

protected:
    double advance(double delta) override {
        elapsed_ += delta;
        if (elapsed_ < delay_) {
            return -1.0;
        }
        if (callback_) {
            callback_();
        }
        // Time past the delay goes back to the tween, so a callback uses up none itself.
        return elapsed_ - delay_;
    }

private:
    std::function<void()> callback_;
};

}  // namespace

// is_bound_ stays true after the node is freed, which makes the tween invalid instead of unbound.
Tween::Tween(const Node* bound) : bound_(node_life(bound)), is_bound_(true) {}

Tweener& Tween::tween_interval(double seconds) {
    return add_tweener(std::make_unique<IntervalTweener>(seconds));
}

Tweener& Tween::tween_callback(std::function<void()> callback) {
    return add_tweener(std::make_unique<CallbackTweener>(std::move(callback)));
}

Tween& Tween::set_parallel(bool parallel) {
    parallel_ = parallel;
    return *this;
}

Tween& Tween::parallel() {
    next_parallel_ = true;
    return *this;
}

Tween& Tween::chain() {
    next_chain_ = true;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    // Negative counts become 0, which repeats forever.
    loops_ = std::max(loops, 0);
    return *this;
}

Tween& Tween::set_trans(Trans trans) {
    trans_ = trans;
    return *this;
}

Tween& Tween::set_ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::set_pause_mode(PauseMode mode) {
    pause_mode_ = mode;
    return *this;
}

Tween& Tween::set_speed_scale(double scale) {
    speed_scale_ = scale;
    return *this;
}

void Tween::place(std::unique_ptr<Tweener> tweener) {
    // The first tweener always opens a step, and chain() wins over both parallel settings.
    bool join = !steps_.empty() && !next_chain_ && (parallel_ || next_parallel_);
    if (!join) {
        steps_.emplace_back();
    }
    steps_.back().push_back(std::move(tweener));
    next_parallel_ = false;
    next_chain_ = false;
}

bool Tween::bound_alive() const {
    return !is_bound_ || (bound_ && bound_->node != nullptr);
}

bool Tween::is_valid() const {
    return !killed_ && !finished_ && bound_alive();
}

bool Tween::can_process(bool tree_paused) const {
    if (is_bound_ && pause_mode_ == PauseMode::Bound) {
        if (const Node* node = bound_ ? bound_->node : nullptr) {
            // A bound node outside the tree holds the tween still without ending it.
            return node->is_inside_tree() && node->can_process();
        }
    }
    return !tree_paused || pause_mode_ == PauseMode::Process;
}

bool Tween::custom_step(double delta) {
    return advance(delta);
}

bool Tween::advance(double delta) {
    if (!is_valid()) {
        return false;
    }
    if (steps_.empty()) {
        finished_ = true;
        running_ = false;
        finished.emit();
        return false;
    }
    double left = std::max(delta, 0.0) * speed_scale_;
    double left_at_loop_start = left;
    while (true) {
        if (!step_started_) {
            step_started_ = true;
            for (auto& tweener : steps_[current_]) {
                tweener->start();
            }
        }
        bool step_done = true;
        double leftover = left;
        // Index loop: a callback may add tweeners to this very tween.
        for (size_t i = 0; i < steps_[current_].size(); ++i) {
            // A callback that adds a step may move the step list, but each tweener is held by
            // pointer, so this reference stays good.
            Tweener& tweener = *steps_[current_][i];
            if (tweener.done_) {
                continue;
            }
            double rest = tweener.advance(left);
            if (!is_valid()) {
                return false;  // a callback killed it or freed its node
            }
            if (rest < 0.0) {
                step_done = false;
            } else {
                tweener.done_ = true;
                // The smallest rest belongs to the tweener that ended last: rests of 0.7 and 0.2
                // leave 0.2 for the next step.
                leftover = std::min(leftover, rest);
            }
        }
        if (!step_done) {
            return true;
        }
        left = leftover;
        // Sent before current_ moves on, so listeners get the index of the step that just ended.
        step_finished.emit(static_cast<int>(current_));
        if (!is_valid()) {
            return false;
        }
        step_started_ = false;
        if (++current_ < steps_.size()) {
            continue;
        }
        current_ = 0;
        ++loops_done_;
        if (loops_ > 0 && loops_done_ >= loops_) {
            // Set before emitting, so listeners already see the tween as no longer valid. The last
            // loop emits finished but not loop_finished.
            finished_ = true;
            running_ = false;
            finished.emit();
            return false;
        }
        loop_finished.emit(loops_done_);
        if (!is_valid()) {
            return false;
        }
        // A loop that took no time would spin for ever: go on next frame.
        if (left >= left_at_loop_start) {
            return true;
        }
        left_at_loop_start = left;
    }
}

}  // namespace engine
