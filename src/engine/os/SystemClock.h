#pragma once

#include <chrono>

#include "engine/os/Clock.h"

namespace engine {

// The real clock: system wall time, the C library's local zone, steady ticks.
class SystemClock final : public Clock {
public:
    double unix_time() const override;
    int utc_offset_seconds() const override;
    // Counted from the clock's construction.
    std::uint64_t ticks_usec() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
