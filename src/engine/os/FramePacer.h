#pragma once

#include <cstdint>

#include "engine/os/Clock.h"

namespace engine {

// The time side of the main loop: how long the last frame took, and how long
// to wait before the next one so that the frame-rate cap holds. Kept apart
// from the window so that the stepping can be driven by a fake clock.
class FramePacer final {
public:
    explicit FramePacer(const Clock& clock) : clock_(&clock) {}

    // Frames per second at most; 0 or less lifts the cap.
    void set_max_fps(int fps) { max_fps_ = fps > 0 ? fps : 0; }
    int max_fps() const { return max_fps_; }

    // Starts a frame; returns the seconds since the previous frame started
    // (0 for the first one). The clock never goes back, but a fake one may be
    // told to: that counts as no time.
    double begin_frame();
    // Microseconds to wait before the next frame may start (0 = at once).
    std::uint64_t wait_usec() const;
    // Forgets the last frame, so the next one reports 0 seconds (e.g. after
    // the window came back from the background).
    void reset() { started_ = false; }

private:
    const Clock* clock_;
    int max_fps_ = 0;
    bool started_ = false;
    std::uint64_t last_start_ = 0;
    // When the next frame is due under the cap.
    std::uint64_t next_due_ = 0;
};

}  // namespace engine
