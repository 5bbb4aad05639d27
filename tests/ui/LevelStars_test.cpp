/*
 * Checks how LevelStars turns its star count, prism stage and dimmed flag into three drawn stars,
 * a crown and an animation clock. The fields are set directly and read back through sterne(),
 * mit_krone() and animiert().
 */
#include "ui/LevelStars.h"

#include <gtest/gtest.h>

#include "KitFixture.h"

namespace glimmaro::test {
namespace {

using Art = LevelStars::Art;
using LevelStarsTest = KitFixture;

TEST_F(LevelStarsTest, TwoStarsOnePrismStage) {
    auto* row = add<LevelStars>();
    row->stars = 2;
    row->prisma = 1;
    const auto s = row->sterne();
    // Prism stars replace gold from the left: with 2 stars and stage 1 the row is prism, gold,
    // grey.
    EXPECT_EQ(s[0].art, Art::Prisma);
    EXPECT_EQ(s[1].art, Art::Gold);
    EXPECT_TRUE(s[1].glanz);
    EXPECT_EQ(s[2].art, Art::Grau);
    EXPECT_FALSE(s[2].glanz);
    EXPECT_EQ(s[2].farbe, (engine::Color{0.62f, 0.72f, 0.78f, 0.55f}));
    EXPECT_TRUE(row->animiert());
    frame(0.5);
    EXPECT_NEAR(row->zeit(), 0.5, 1e-9);
}

TEST_F(LevelStarsTest, DimmedFullRowIsPlainAndStill) {
    picture("ui_krone");
    auto* row = add<LevelStars>();
    row->stars = 3;
    row->prisma = 3;
    EXPECT_TRUE(row->mit_krone());
    row->dimmed = true;
    // Dimming overrides stage 3, so even stars that would be prisms come out as gold without
    // shine.
    for (const auto& s : row->sterne()) {
        EXPECT_EQ(s.art, Art::Gold);
        EXPECT_FALSE(s.glanz);
        EXPECT_FLOAT_EQ(s.farbe.r, 0.65f);
        EXPECT_FLOAT_EQ(s.farbe.a, 0.7f);
    }
    EXPECT_FALSE(row->mit_krone());
    EXPECT_FALSE(row->animiert());
    frame(0.5);
    // The clock only advances while the row is animated.
    EXPECT_EQ(row->zeit(), 0.0);
}

TEST_F(LevelStarsTest, CrownDependsOnThePrismStageAlone) {
    auto* row = add<LevelStars>();
    row->stars = 0;
    row->prisma = 3;
    EXPECT_FALSE(row->mit_krone());  // no picture packaged
    picture("ui_krone");
    EXPECT_TRUE(row->mit_krone());
}

}  // namespace
}  // namespace glimmaro::test
