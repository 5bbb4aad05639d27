/*
 * Checks the calendar arithmetic shared by the clocks, then the fake clock that tests move by
 * hand, and last the system clock. Wall time and ticks are kept apart throughout: wall time
 * follows the UTC offset and can be set back, while ticks only grow. The system clock tests change
 * the TZ variable of the whole process, so a guard restores it.
 */
#include "engine/os/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/os/FakeClock.h"
#include "engine/os/SystemClock.h"

namespace engine {
namespace {

TEST(Clock, CivilDatesOfKnownSeconds) {
    struct Case {
        std::int64_t seconds;
        LocalTime expected;
    };
    // -1 has to land on the last second of 1969, so the division into days must round down and not
    // toward zero.
    const Case cases[] = {
        {0, {{1970, 1, 1}, 0, 0, 0}},
        {-1, {{1969, 12, 31}, 23, 59, 59}},
        {951782400, {{2000, 2, 29}, 0, 0, 0}},
        {1709251199, {{2024, 2, 29}, 23, 59, 59}},
        {4107542400, {{2100, 3, 1}, 0, 0, 0}},  // 2100 is no leap year
        {1798761599, {{2026, 12, 31}, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::civil_from_unix(c.seconds), c.expected) << c.seconds;
    }
}

TEST(Clock, DaysRoundTripOverLeapYears) {
    // Starts before 1970 to cover negative days and runs to about 2189, past 2100, which has no
    // leap day. Steps of 7 keep the loop short.
    for (std::int64_t day = -800; day < 80000; day += 7) {
        LocalTime t = Clock::civil_from_unix(day * 86400);
        ASSERT_EQ(Clock::days_from_civil(t.date.year, t.date.month, t.date.day), day);
    }
}

TEST(Clock, LocalDateFollowsTheOffsetAcrossMidnight) {
    // 2026-06-30 23:30 UTC.
    double unix =
        static_cast<double>(Clock::days_from_civil(2026, 6, 30) * 86400 + 23 * 3600 + 30 * 60) +
        0.75;
    // One hour east turns 23:30 into 00:30 of the next day, so the date moves to July 1. Five
    // hours west, below, gives 18:30 on the same day.
    FakeClock clock(unix, 3600);
    EXPECT_EQ(clock.local_date(), (LocalDate{2026, 7, 1}));
    EXPECT_EQ(clock.local_time().hour, 0);
    EXPECT_EQ(clock.local_time().minute, 30);
    clock.set_utc_offset_seconds(-5 * 3600);
    EXPECT_EQ(clock.local_date(), (LocalDate{2026, 6, 30}));
    EXPECT_EQ(clock.local_time().hour, 18);
}

TEST(FakeClock, SetLocalTimeAndAdvance) {
    FakeClock clock(0.0, -3 * 3600);
    LocalTime wanted{{2027, 1, 1}, 0, 0, 5};
    // The wanted time is local: with the offset of -3 hours, 00:00:05 corresponds to 03:00:05 UTC.
    // Setting it must not alter the offset.
    clock.set_local_time(wanted);
    EXPECT_EQ(clock.local_time(), wanted);
    EXPECT_EQ(clock.utc_offset_seconds(), -10800);

    std::uint64_t ticks = clock.ticks_usec();
    clock.advance(1.5);
    EXPECT_EQ(clock.ticks_usec() - ticks, 1500000u);
    // 5 s plus 1.5 s is 6.5 s, and the fraction is cut off.
    EXPECT_EQ(clock.local_time().second, 6);
    clock.advance(-10.0);  // wall time may be set back, ticks never go back
    EXPECT_EQ(clock.ticks_usec() - ticks, 1500000u);
}

// Sets TZ for one test and puts it back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string, because the pointer from getenv may no longer hold after
            // setenv. An empty optional means TZ was not set at all, and the destructor then
            // removes it instead of setting it to an empty value.
            old_ = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect the local
        // time functions.
        tzset();
    }
    ~ZoneGuard() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(SystemClock, OffsetComesFromTheLocalZone) {
    {
        ZoneGuard zone("XYZ-3");  // POSIX form: three hours east, no tz database needed
        EXPECT_EQ(SystemClock().utc_offset_seconds(), 3 * 3600);
    }
    {
        // In this form a plus sign means west of Greenwich, so the offset is negative: 4 h 30 min
        // is -16200 s. The first guard has already restored TZ, because its scope has ended.
        ZoneGuard zone("ABC+4:30");
        EXPECT_EQ(SystemClock().utc_offset_seconds(), -(4 * 3600 + 30 * 60));
    }
}

TEST(SystemClock, TicksNeverGoBackAndWallTimeIsNow) {
    SystemClock clock;
    std::uint64_t a = clock.ticks_usec();
    std::uint64_t b = clock.ticks_usec();
    EXPECT_LE(a, b);
    // The two clocks are read at different moments and time() gives whole seconds, hence the
    // tolerance of 2 s.
    EXPECT_NEAR(clock.unix_time(), static_cast<double>(std::time(nullptr)), 2.0);
}

}  // namespace
}  // namespace engine
