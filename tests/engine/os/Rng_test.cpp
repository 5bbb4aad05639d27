/*
 * Pins the random generator to fixed tables and checks the rules of its ranges, its saved state
 * and its real numbers. Every generator here starts from a constant seed or the default one, so a
 * failure repeats on each run. The tables depend on the order and number of draws inside the
 * methods as well as on the raw generator.
 */
#include "engine/os/Rng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

// The sequences below are committed: seeded content (missions, level
// scenery) depends on them staying the same on every machine and version.
TEST(Rng, MatchesThePublishedPcg32Sequence) {
    Rng rng;
    rng.seed(42, 54);
    std::vector<std::uint32_t> got;
    for (int i = 0; i < 6; ++i) {
        got.push_back(rng.randi());
    }
    EXPECT_EQ(got, (std::vector<std::uint32_t>{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u,
                                               0xbfa4784bu, 0xcbed606eu}));
}

TEST(Rng, FixedSeedGivesTheCommittedTable) {
    Rng ints(12345);
    std::vector<std::uint32_t> raw;
    for (int i = 0; i < 8; ++i) {
        raw.push_back(ints.randi());
    }
    EXPECT_EQ(raw, (std::vector<std::uint32_t>{1321476956u, 17539747u, 3348728241u, 2863338820u,
                                               85463406u, 1024873269u, 4179236141u, 1040420088u}));

    // The same seed as above, so the rolls can be checked against the raw table: each is the raw
    // number modulo 6, plus 1. The first, 1321476956, leaves 2 and gives 3.
    Rng dice(12345);
    std::vector<std::int64_t> rolls;
    for (int i = 0; i < 8; ++i) {
        rolls.push_back(dice.randi_range(1, 6));
    }
    EXPECT_EQ(rolls, (std::vector<std::int64_t>{3, 2, 4, 5, 1, 4, 6, 1}));

    // Again the same draws, now divided by 2^32: 17539747 / 4294967296 is 0.00408379.
    Rng reals(12345);
    const double unit[] = {0.30768033023923635, 0.0040837905835360289, 0.77968655177392066,
                           0.66667302045971155};
    for (double expected : unit) {
        EXPECT_DOUBLE_EQ(reals.randf(), expected);
    }

    Rng ranged(7);
    const double range[] = {-0.42528742388822138, 2.3150695518124849, 0.54757500719279051,
                            1.5353501106146723};
    for (double expected : range) {
        EXPECT_DOUBLE_EQ(ranged.randf_range(-2.0, 3.0), expected);
    }

    Rng normal(7);
    const double gauss[] = {11.134010029214069, 9.3638548329702669, 7.3488937775277448,
                            12.016998464650777};
    for (double expected : gauss) {
        // Allows a small absolute error, where the uniform values above must match to within a few
        // units in the last place.
        EXPECT_NEAR(normal.randfn(10.0, 2.0), expected, 1e-12);
    }

    // A generator built without a seed starts from a fixed state, not from the clock.
    Rng unseeded;
    EXPECT_EQ(unseeded.randi(), 3068695916u);
}

TEST(Rng, IntegerRangeIsInclusiveInEitherOrder) {
    struct Case {
        std::int64_t from;
        std::int64_t to;
    };
    for (Case c : {Case{0, 2}, Case{2, 0}, Case{-3, -1}, Case{5, 5}}) {
        Rng rng(99);
        std::set<std::int64_t> seen;
        // With at most three values to hit, 300 draws leave practically no chance of missing one,
        // and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 300; ++i) {
            seen.insert(rng.randi_range(c.from, c.to));
        }
        std::int64_t lo = std::min(c.from, c.to);
        std::int64_t hi = std::max(c.from, c.to);
        EXPECT_EQ(*seen.begin(), lo) << c.from << ".." << c.to;
        EXPECT_EQ(*seen.rbegin(), hi) << c.from << ".." << c.to;
        // Together with the two ends, the count proves that each value in between turned up and
        // none outside.
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), hi - lo + 1);
    }
    Rng a(1);
    Rng b(1);
    // Swapped bounds must also give the same number for the same state, not just the same range.
    EXPECT_EQ(a.randi_range(10, 20), b.randi_range(20, 10));
}

TEST(Rng, WideRangesStayInside) {
    Rng rng(3);
    for (int i = 0; i < 100; ++i) {
        // The span holds about 10 billion values, more than one 32-bit draw can cover.
        std::int64_t v = rng.randi_range(-5'000'000'000LL, 5'000'000'000LL);
        EXPECT_GE(v, -5'000'000'000LL);
        EXPECT_LE(v, 5'000'000'000LL);
    }
    // This span has 2^64 values, a count that wraps to 0 in 64 bits and would make a modulo divide
    // by zero.
    rng.randi_range(INT64_MIN, INT64_MAX);  // the whole span must not trap
}

TEST(Rng, SavedStateRepeatsTheSequence) {
    Rng rng(2024);
    rng.randi();
    // Taken after one draw, so restoring has to resume mid-sequence and not at the seed.
    std::uint64_t saved = rng.state();
    std::uint32_t next = rng.randi();
    rng.randi();
    rng.set_state(saved);
    EXPECT_EQ(rng.randi(), next);
}

TEST(Rng, UnitRealsStayBelowOne) {
    Rng rng(5);
    for (int i = 0; i < 10000; ++i) {
        double v = rng.randf();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

}  // namespace
}  // namespace engine
