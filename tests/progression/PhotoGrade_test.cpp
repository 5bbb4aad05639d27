/*
 * Checks how a photo quality becomes a grade, and how grades rank, pay and appear, including names
 * that are no grade at all.
 */
#include "progression/PhotoGrade.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

TEST(PhotoGradeTest, ThresholdsAreInclusive) {
    struct Case {
        double quality;
        const char* grade;
    };
    // Pairs most limits with a value just below: 0.2999 is still "keine", 0.3 already "bronze". A
    // negative quality also ends at "keine".
    for (const Case c :
         {Case{0.0, "keine"}, Case{0.2999, "keine"}, Case{0.3, "bronze"}, Case{0.5499, "bronze"},
          Case{0.55, "silber"}, Case{0.75, "gold"}, Case{0.8999, "gold"}, Case{0.9, "perfekt"},
          Case{1.0, "perfekt"}, Case{-1.0, "keine"}})
        EXPECT_EQ(PhotoGrade::from_quality(c.quality), c.grade) << c.quality;
}

TEST(PhotoGradeTest, RankMultiplierLabelAndColour) {
    EXPECT_EQ(PhotoGrade::rank("keine"), 0);
    EXPECT_EQ(PhotoGrade::rank("perfekt"), 4);
    EXPECT_EQ(PhotoGrade::rank("platin"), -1);
    EXPECT_TRUE(PhotoGrade::is_better("gold", "silber"));
    EXPECT_FALSE(PhotoGrade::is_better("gold", "gold"));
    // An unknown grade ranks at -1, below "keine" at 0, so every real grade beats it. Its
    // multiplier is 0 and its colour the default one.
    EXPECT_TRUE(PhotoGrade::is_better("bronze", "platin"));
    EXPECT_DOUBLE_EQ(PhotoGrade::multiplier("silber"), 1.35);
    EXPECT_DOUBLE_EQ(PhotoGrade::multiplier("perfekt"), 2.5);
    EXPECT_DOUBLE_EQ(PhotoGrade::multiplier("platin"), 0.0);
    EXPECT_EQ(PhotoGrade::label_key("silber"), "GRADE_SILBER");
    EXPECT_EQ(PhotoGrade::label("gold"), "GRADE_GOLD");  // no catalogue: the key
    EXPECT_EQ(PhotoGrade::color("gold"), engine::Color::from_hex("#ffcc4d"));
    EXPECT_EQ(PhotoGrade::color("platin"), engine::Color{});
}

}  // namespace
}  // namespace glimmaro
