/*
 * Runs a node's countdown from the frame callback, and on reaching zero either stops or rearms
 * before emitting.
 */
#include "engine/core/Timer.h"

namespace engine {

Timer::Timer(double wait_time, bool one_shot)
    : Node("Timer"), wait_time_(wait_time), one_shot_(one_shot) {}

void Timer::start(double seconds) {
    if (seconds > 0.0) {
        wait_time_ = seconds;
    }
    time_left_ = wait_time_;
    stopped_ = false;
}

void Timer::stop() {
    stopped_ = true;
    time_left_ = 0.0;
}

void Timer::ready() {
    if (autostart_) {
        start();
    }
}

void Timer::process(double delta) {
    if (stopped_ || paused_) {
        return;
    }
    time_left_ -= delta;
    if (time_left_ > 0.0) {
        return;
    }
    if (one_shot_) {
        stop();
    } else {
        // One timeout per frame even after a long frame; the rest carries over.
        time_left_ += wait_time_;
        // With a wait of 1.0, -2.3 becomes -1.3, still overdue, so a full wait starts.
        if (time_left_ <= 0.0) {
            time_left_ = wait_time_;
        }
    }
    // Emitted last, so a listener's start() is not undone by stop().
    timeout.emit();
}

}  // namespace engine
