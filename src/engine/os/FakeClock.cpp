/*
 * Moves a hand-set clock, whose wall time is held in UTC.
 */
#include "engine/os/FakeClock.h"

#include <cmath>

namespace engine {

void FakeClock::set_local_time(const LocalTime& time) {
    std::int64_t days = days_from_civil(time.date.year, time.date.month, time.date.day);
    std::int64_t local = days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
    // Local 12:00 at an offset of 3600 is stored as 11:00.
    unix_time_ = static_cast<double>(local - offset_);
}

void FakeClock::advance(double seconds) {
    unix_time_ += seconds;
    // Ticks never go back, so a negative step moves the wall time alone.
    if (seconds > 0.0) {
        ticks_ += static_cast<std::uint64_t>(std::llround(seconds * 1e6));
    }
}

}  // namespace engine
