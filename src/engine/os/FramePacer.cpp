#include "engine/os/FramePacer.h"

namespace engine {

double FramePacer::begin_frame() {
    std::uint64_t now = clock_->ticks_usec();
    double dt = 0.0;
    if (started_ && now > last_start_) {
        dt = static_cast<double>(now - last_start_) * 1e-6;
    }
    if (max_fps_ > 0) {
        std::uint64_t period = 1000000 / static_cast<std::uint64_t>(max_fps_);
        // Keep the schedule when a frame starts a little late, so the average
        // stays at the cap; start afresh after a stall instead of racing to
        // catch up.
        bool on_schedule = started_ && now + period >= next_due_ && now <= next_due_ + period;
        next_due_ = (on_schedule ? next_due_ : now) + period;
    }
    started_ = true;
    last_start_ = now;
    return dt;
}

std::uint64_t FramePacer::wait_usec() const {
    if (max_fps_ <= 0 || !started_) {
        return 0;
    }
    std::uint64_t now = clock_->ticks_usec();
    return next_due_ > now ? next_due_ - now : 0;
}

}  // namespace engine
