#pragma once

// Whole-number arithmetic for values that come from the save document or the
// remote values: any of them may be far larger than the game ever writes, so
// rounding clamps to the int64 range and sums saturate instead of overflowing.

#include <cmath>
#include <cstdint>
#include <limits>

namespace glimmaro {

class Ganzzahl final {
public:
    // Nearest whole number, halves away from zero; clamped; NaN gives 0.
    static std::int64_t runden(double v) { return abschneiden(std::round(v)); }

    // Whole part toward zero; clamped; NaN gives 0.
    static std::int64_t abschneiden(double v) {
        if (std::isnan(v))
            return 0;
        // 2^63 is exactly representable; every double below it fits.
        constexpr double kGrenze = 9223372036854775808.0;
        if (v >= kGrenze)
            return std::numeric_limits<std::int64_t>::max();
        if (v < -kGrenze)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(v);
    }

    static std::int64_t summe(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (!__builtin_add_overflow(a, b, &r))
            return r;
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }

    static std::int64_t produkt(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (!__builtin_mul_overflow(a, b, &r))
            return r;
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max();
    }
};

}  // namespace glimmaro
