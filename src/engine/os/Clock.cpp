/*
 * Converts between Unix seconds and calendar dates with integer arithmetic alone, and gets local
 * time by adding the zone offset before the conversion.
 */
#include "engine/os/Clock.h"

#include <cmath>

namespace engine {

// Howard Hinnant's calendar algorithms: exact for every date, no time-zone
// database involved.
std::int64_t Clock::days_from_civil(int year, int month, int day) {
    // Years are counted from March so that the leap day comes last: January 1970 belongs to year
    // 1969 with month index 10, and its first day gives 0.
    std::int64_t y = month <= 2 ? year - 1 : year;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalTime Clock::civil_from_unix(std::int64_t seconds) {
    // Rounds down for negative seconds too, which keeps the rest within 0 to 86399: second -1
    // becomes day -1 at 23:59:59.
    std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    std::int64_t rest = seconds - days * 86400;
    std::int64_t z = days + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    LocalTime out;
    out.date = {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    return out;
}

LocalTime Clock::local_time() const {
    // Floors rather than truncates, so -0.5 falls in second -1.
    auto seconds = static_cast<std::int64_t>(std::floor(unix_time()));
    return civil_from_unix(seconds + utc_offset_seconds());
}

}  // namespace engine
