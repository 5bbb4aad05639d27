#pragma once

#include "engine/os/Clock.h"

namespace engine {

// A clock that tests set by hand: wall time, zone offset and ticks move only
// when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double unix_time = 0.0, int utc_offset_seconds = 0)
        : unix_time_(unix_time), offset_(utc_offset_seconds) {}

    double unix_time() const override { return unix_time_; }
    int utc_offset_seconds() const override { return offset_; }
    std::uint64_t ticks_usec() const override { return ticks_; }

    void set_unix_time(double seconds) { unix_time_ = seconds; }
    void set_utc_offset_seconds(int seconds) { offset_ = seconds; }
    // Sets the wall clock to a local date and time in the current offset.
    void set_local_time(const LocalTime& time);
    // Moves wall clock and ticks forward together.
    void advance(double seconds);

private:
    double unix_time_;
    int offset_;
    std::uint64_t ticks_ = 0;
};

}  // namespace engine
