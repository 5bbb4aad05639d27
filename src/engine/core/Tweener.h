#pragma once

namespace engine {

// One piece of a tween step: a property or method track, a wait or a callback.
// The tween starts it when its step begins and advances it until done.
class Tweener {
public:
    virtual ~Tweener() = default;

    // Waits this long after the step begins before it starts moving.
    Tweener& set_delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    double delay() const { return delay_; }

protected:
    friend class Tween;
    // Called when the step begins (again on every loop).
    virtual void start() {
        elapsed_ = 0.0;
        done_ = false;
    }
    // Adds `delta`; returns the time left over once finished, or a negative
    // number while still running.
    virtual double advance(double delta) = 0;

    double delay_ = 0.0;
    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace engine
