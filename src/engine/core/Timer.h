#pragma once

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

// A countdown node: fires `timeout` after `wait_time`, once or repeatedly. It
// counts in the frame callback, so its process mode decides whether it runs
// while the tree is paused (`ProcessMode::Always`) or not.
class Timer final : public Node {
public:
    Timer() : Node("Timer") {}
    explicit Timer(double wait_time, bool one_shot = false);

    double wait_time() const { return wait_time_; }
    void set_wait_time(double seconds) { wait_time_ = seconds; }
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    bool autostart() const { return autostart_; }
    // Starts by itself when it first enters the tree.
    void set_autostart(bool autostart) { autostart_ = autostart; }

    // Restarts the countdown with `seconds` (or `wait_time` when not positive).
    void start(double seconds = -1.0);
    void stop();
    bool is_stopped() const { return stopped_; }
    double time_left() const { return stopped_ ? 0.0 : time_left_; }
    // Holds the countdown without stopping it.
    void set_paused(bool paused) { paused_ = paused; }
    bool is_paused() const { return paused_; }

    Signal<> timeout;

protected:
    void ready() override;
    void process(double delta) override;

private:
    double wait_time_ = 1.0;
    double time_left_ = 0.0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool stopped_ = true;
    bool paused_ = false;
};

}  // namespace engine
