#pragma once

#include <cstdint>

namespace engine {

// The game's one random generator, identical on every machine and build.
//
// Algorithm: PCG32 (O'Neill's PCG-XSH-RR, 64-bit state, 32-bit output):
//   state = state * 6364136223846793005 + inc
//   out   = rotr32(((old >> 18) ^ old) >> 27, old >> 59)
// seed(s) follows pcg32_srandom_r(s, kStream): state = 0, inc = kStream*2+1,
// step, state += s, step.
// Our own mappings on top, never a standard-library distribution:
//   randf()            = randi() / 2^32                   in [0, 1)
//   randf_range(a, b)  = a + (b - a) * randf()
//   randi_range(a, b)  = a + r % n, n = |b - a| + 1, r from randi() with the
//                        values below 2^32 mod n rejected (unbiased); inclusive
//   randfn(m, d)       = m + d * sqrt(-2 ln(1 - u1)) * cos(2 pi u2), u = randf()
class Rng final {
public:
    static constexpr std::uint64_t kStream = 0x14057b7ef767814fULL;
    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;

    Rng() { seed(kDefaultSeed); }
    explicit Rng(std::uint64_t seed_value) { seed(seed_value); }

    // 64 bits from the system's entropy source, for sequences that should
    // differ every time (the one place the game draws from it).
    static std::uint64_t random_seed();

    void seed(std::uint64_t seed_value) { seed(seed_value, kStream); }
    // With another stream: seed(42, 54) gives the published PCG32 demo sequence.
    void seed(std::uint64_t seed_value, std::uint64_t stream);
    std::uint32_t randi();
    double randf();
    double randf_range(double from, double to);
    // Both ends included; the ends may come in either order.
    std::int64_t randi_range(std::int64_t from, std::int64_t to);
    double randfn(double mean = 0.0, double deviation = 1.0);

    // The whole state, to save and restore a sequence.
    std::uint64_t state() const { return state_; }
    void set_state(std::uint64_t state) { state_ = state; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = kStream * 2 + 1;
};

}  // namespace engine
