#include "engine/os/Rng.h"

#include <random>

#include <cmath>
#include <numbers>

namespace engine {

std::uint64_t Rng::random_seed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

void Rng::seed(std::uint64_t seed_value, std::uint64_t stream) {
    state_ = 0;
    inc_ = (stream << 1u) | 1u;
    randi();
    state_ += seed_value;
    randi();
}

std::uint32_t Rng::randi() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Rng::randf() {
    return static_cast<double>(randi()) * (1.0 / 4294967296.0);
}

double Rng::randf_range(double from, double to) {
    return from + (to - from) * randf();
}

std::int64_t Rng::randi_range(std::int64_t from, std::int64_t to) {
    if (from > to) {
        std::int64_t t = from;
        from = to;
        to = t;
    }
    std::uint64_t span = static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
    if (span >= 0xffffffffULL) {
        // Wider than one draw: combine two (the ends then are far beyond any use
        // in the game; the mapping stays fixed all the same).
        std::uint64_t r = (static_cast<std::uint64_t>(randi()) << 32) | randi();
        return span == ~0ULL ? static_cast<std::int64_t>(r)
                             : from + static_cast<std::int64_t>(r % (span + 1));
    }
    auto n = static_cast<std::uint32_t>(span + 1);
    // 2^32 mod n: draws below it would favour the small results.
    std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
    std::uint32_t r = randi();
    while (r < threshold) {
        r = randi();
    }
    return from + static_cast<std::int64_t>(r % n);
}

double Rng::randfn(double mean, double deviation) {
    double u1 = 1.0 - randf();  // (0, 1]: the log stays finite
    double u2 = randf();
    return mean +
           deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

}  // namespace engine
