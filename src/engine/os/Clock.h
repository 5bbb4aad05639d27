#pragma once

#include <cstdint>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const LocalDate&) const = default;
};

struct LocalTime {
    LocalDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};

// Where the game gets its time: wall clock, local calendar and monotonic ticks.
// Injected so that tests can set any date.
class Clock {
public:
    virtual ~Clock() = default;

    // Unix seconds with fraction.
    virtual double unix_time() const = 0;
    // Local time-zone offset from UTC in seconds (east positive), at unix_time().
    virtual int utc_offset_seconds() const = 0;
    // Monotonic microseconds since an arbitrary start.
    virtual std::uint64_t ticks_usec() const = 0;

    std::uint64_t ticks_msec() const { return ticks_usec() / 1000; }
    LocalTime local_time() const;
    LocalDate local_date() const { return local_time().date; }

    // The civil date and time of Unix second `seconds` (UTC, proleptic Gregorian).
    static LocalTime civil_from_unix(std::int64_t seconds);
    // Days since 1970-01-01 of a civil date.
    static std::int64_t days_from_civil(int year, int month, int day);
};

}  // namespace engine
