/*
 * Checks where fish are placed: their distance from the diver, their depth, free spots for hiders,
 * the shift into parallax layers and the entry points at the edge of the view. Each test builds
 * its own placement from bounds and a seeded Rng, then sets the diver, the zones or the camera
 * before asking for positions. Results that are drawn at random are tested by range, while the
 * layer and entry results are computed and compared with fixed numbers.
 */
#include "gameplay/fish/SpawnPlacement.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

FishSpecies species(const std::string& rarity, std::array<std::int64_t, 2> band = {0, 100}) {
    FishSpecies s;
    s.id = "art";
    s.rarity = rarity;
    s.depth_band = band;
    return s;
}

TEST(SpawnPlacement, RarerSpeciesStayNearTheDiver) {
    engine::Rng rng(2);
    SpawnPlacement placement({0, 0, 8000, 1000}, rng);
    placement.set_diver_x(1000.0);
    const FishSpecies rare = species("selten");
    const FishSpecies common = species("haeufig");
    double rare_max = 0.0;
    double common_max = 0.0;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vec2 r = placement.pick_spawn_position(rare);
        const engine::Vec2 c = placement.pick_spawn_position(common);
        // Both species keep 80 from the edges of the bounds. The rare one also stays within 2560
        // of the diver at 1000, which gives 3560 on the right; on the left the edge margin is
        // reached first.
        ASSERT_GE(r.x, 80.0);
        ASSERT_LE(r.x, 3560.0);
        ASSERT_GE(c.x, 80.0);
        ASSERT_LE(c.x, 7920.0);
        rare_max = std::max(rare_max, r.x);
        common_max = std::max(common_max, c.x);
    }
    // The maxima show that the range is really used. With 2000 draws, some must land in the last
    // stretch before each limit.
    EXPECT_GT(rare_max, 3400.0);
    EXPECT_GT(common_max, 7700.0);
}

TEST(SpawnPlacement, DepthBandOffersAtLeastItsLowestFortyPixels) {
    engine::Rng rng(4);
    SpawnPlacement placement({0, 0, 8000, 1000}, rng);
    struct Case {
        std::array<std::int64_t, 2> band;
        double low;
        double high;
    };
    // The band is a percentage of the height of 1000. 40 to 50 gives 400 to 500, but 50 to 52
    // would be only 20 high, so it is widened upwards to 480.
    for (const Case& c : std::vector<Case>{{{40, 50}, 400, 500}, {{50, 52}, 480, 520}}) {
        for (int i = 0; i < 500; ++i) {
            const double y = placement.hoehe(species("haeufig", c.band));
            ASSERT_GE(y, c.low);
            ASSERT_LE(y, c.high);
        }
    }
}

TEST(SpawnPlacement, FreeSpotFallsBackToImportantZonesThenToNone) {
    engine::Rng rng(9);
    SpawnPlacement placement({0, 0, 2000, 1000}, rng);
    const FishSpecies hider = species("haeufig");
    // Plain zones leave only x 1400..1500 free.
    placement.set_keep_out({{700, 700, false}, {1750, 250, false}});
    const engine::Vec2 first = placement.freier_platz(hider);
    EXPECT_GE(first.x, 1400.0);
    EXPECT_LE(first.x, 1500.0);
    // Plain zones keep nothing free: only the landmark is still avoided.
    placement.set_keep_out({{1000, 1000, false}, {400, 100, true}});
    const engine::Vec2 second = placement.freier_platz(hider);
    EXPECT_GE(std::abs(second.x - 400.0), 100.0);
    EXPECT_GE(std::abs(second.x - first.x), 110.0);
    // Everything is a landmark: the last stage takes any spot, still spaced.
    placement.set_keep_out({{1000, 1000, true}});
    const engine::Vec2 third = placement.freier_platz(hider);
    EXPECT_GE(std::abs(third.x - first.x), 110.0);
    EXPECT_GE(std::abs(third.x - second.x), 110.0);
    // Each call records its spot, and changing the zones does not clear the record. The spacing
    // checks above rely on that.
    EXPECT_EQ(placement.occupied().size(), 3u);
}

TEST(SpawnPlacement, CarriesASpotIntoTheFarLayer) {
    engine::Rng rng(1);
    SpawnPlacement placement({0, 0, 4000, 1400}, rng);
    placement.kamera_setzen({0, 0, 4000, 1400}, {1280, 720}, {2000, 700}, 0.35);
    // Positions shrink towards the camera centre: x is 2000 - 1000 * 0.4 = 1600. Vertically only
    // 0.35 of the effect applies, so the factor is 1 - 0.6 * 0.35 = 0.79 and y is 700 - 100 * 0.79
    // = 621.
    const engine::Vec2 carried = placement.in_ebene({1000, 600}, 0.4, false);
    EXPECT_NEAR(carried.x, 1600.0, 1e-9);
    EXPECT_NEAR(carried.y, 621.0, 1e-9);
    EXPECT_NEAR(placement.in_ebene({1000, 600}, 0.4, true).y, 600.0, 1e-9);
    EXPECT_EQ(placement.in_ebene({1000, 600}, 1.0, false).x, 1000.0);

    const engine::Rect2 frame = placement.ebenen_rahmen(0.4);
    EXPECT_TRUE(frame.has_area());
    EXPECT_TRUE(engine::Rect2(0, 0, 4000, 1400).encloses(frame));
    // A layer at factor 1 moves with the world and gets a frame without area, so callers have to
    // test has_area() first.
    EXPECT_FALSE(placement.ebenen_rahmen(1.0).has_area());
}

TEST(SpawnPlacement, EntryPointLiesJustOutsideTheView) {
    engine::Rng rng(1);
    SpawnPlacement placement({0, 0, 4000, 1400}, rng);
    const engine::Rect2 view{1000, 300, 1280, 720};
    // The view spans 1000 to 2280. The nearer side is chosen and 140 is added beyond it: 1000 -
    // 140 = 860, and 2280 + 140 = 2420.
    EXPECT_EQ(placement.einschwimmpunkt({1100, 500}, view), engine::Vec2(860, 500));
    EXPECT_EQ(placement.einschwimmpunkt({2200, 500}, view), engine::Vec2(2420, 500));
    // Outside the inner view the fish is made at its target.
    EXPECT_EQ(placement.einschwimmpunkt({3000, 500}, view), engine::Vec2(3000, 500));
    // The left side lies outside the bounds: it comes from the right.
    const engine::Rect2 at_edge{60, 300, 1280, 720};
    // On the left 60 - 140 = -80 would be outside the bounds, so the fish enters at 1340 + 140 =
    // 1480.
    EXPECT_EQ(placement.einschwimmpunkt({200, 500}, at_edge), engine::Vec2(1480, 500));
    // The run-up grows with the size between a floor of 40 and a ceiling of 140.
    EXPECT_DOUBLE_EQ(SpawnPlacement::anlauf(10), 40.0);
    EXPECT_DOUBLE_EQ(SpawnPlacement::anlauf(100), 80.0);
    EXPECT_DOUBLE_EQ(SpawnPlacement::anlauf(500), 140.0);
}

}  // namespace
}  // namespace glimmaro
