/*
 * Reads wall time from the system clock but ticks from the steady clock, so adjusting the system
 * time does not make ticks jump.
 */
#include "engine/os/SystemClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

double SystemClock::unix_time() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utc_offset_seconds() const {
    // floor also rounds down for times before 1970, where a plain cast would round towards zero.
    std::time_t now = static_cast<std::time_t>(std::floor(unix_time()));
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    // Seconds east of UTC at this moment, daylight saving included.
    return static_cast<int>(local.tm_gmtoff);
}

std::uint64_t SystemClock::ticks_usec() const {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<microseconds>(steady_clock::now() - start_).count());
}

}  // namespace engine
