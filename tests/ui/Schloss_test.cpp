/*
 * Checks the lock's geometry, computed by masse() from the given size, and the defaults of the
 * control itself.
 */
#include "ui/Schloss.h"

#include <gtest/gtest.h>

#include "ui/UiTheme.h"

namespace glimmaro::test {
namespace {

TEST(SchlossTest, MeasuresOfA36Square) {
    const auto m = Schloss::masse({36, 36});
    EXPECT_DOUBLE_EQ(m.b, 36);
    // Measures scale with the side 36: the body is 0.62 * 36 = 22.32 wide and 0.46 * 36 = 16.56
    // high.
    EXPECT_NEAR(m.koerper.size.x, 22.32, 1e-9);
    EXPECT_NEAR(m.koerper.size.y, 16.56, 1e-9);
    EXPECT_NEAR(m.koerper.position.y, 18 + 0.72, 1e-9);
    EXPECT_NEAR(m.koerper.center().x, 18, 1e-9);
    EXPECT_NEAR(m.buegel_radius, 7.92, 1e-9);
    EXPECT_NEAR(m.buegel_mitte.y, 18 - 0.013 * 36, 0.01);
    EXPECT_NEAR(m.loch_radius, 2.7, 1e-9);
    EXPECT_NEAR(m.steg.size.x, 2.16, 1e-9);
    EXPECT_NEAR(m.steg.size.y, 5.04, 1e-9);
}

TEST(SchlossTest, CentredInAWideRectangleAndPassesThePointer) {
    const auto m = Schloss::masse({100, 36});
    EXPECT_NEAR(m.koerper.center().x, 50, 1e-9);
    // The shorter side sets the scale, so a width of 0 gives 0 in spite of the height of 40.
    EXPECT_DOUBLE_EQ(Schloss::masse({0, 40}).b, 0);
    Schloss s;
    EXPECT_EQ(s.mouse_filter(), engine::MouseFilter::Ignore);
    EXPECT_EQ(s.farbe, hex_farbe(0xf2e3c0));
    EXPECT_EQ(s.rand, hex_farbe(0x3a2a18));
}

}  // namespace
}  // namespace glimmaro::test
