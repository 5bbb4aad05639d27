#include "ui/maps/WorldMapLayout.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

using engine::Rect2;
using engine::Value;
using engine::Vec2;

const Vec2 kKarte{1920, 1080};
const Rect2 kKein{{-1000, -1000}, {1, 1}};

void nah(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(WorldMapLayoutTest, APositionIsAListOfTwoNumbersOrAbsent) {
    EXPECT_EQ(WorldMapLayout::position(Value{{"map_position", Value::array({0.3, 0.6})}}),
              (Vec2{0.3, 0.6}));
    for (const Value& falsch : {Value::object(), Value{{"map_position", Value::array({0.3})}},
                                Value{{"map_position", Value::array({"links", 0.2})}},
                                Value{{"map_position", Value{{"x", 0.3}, {"y", 0.2}}}},
                                Value{{"map_position", "0.3,0.2"}}}) {
        EXPECT_FALSE(WorldMapLayout::position(falsch)) << falsch.dump();
    }
}

TEST(WorldMapLayoutTest, BiomesWithoutAPositionKeepTheirDiagonalSlot) {
    // One biome alone starts the diagonal at the lower left.
    nah(WorldMapLayout::grundpunkt(std::nullopt, 0, 1, kKarte), Vec2{0.2 * 1920, 0.7 * 1080});
    // Among three, the last ends it at the upper right, whatever the others have.
    nah(WorldMapLayout::grundpunkt(std::nullopt, 2, 3, kKarte), Vec2{0.85 * 1920, 0.3 * 1080});
    // A negative first fraction counts as none.
    nah(WorldMapLayout::grundpunkt(Vec2{-1, 0.5}, 0, 1, kKarte),
        WorldMapLayout::grundpunkt(std::nullopt, 0, 1, kKarte));
    // Fractions lie inside the margins.
    nah(WorldMapLayout::grundpunkt(Vec2{0, 1}, 0, 2, kKarte), Vec2{0.1 * 1920, 0.8 * 1080});
}

TEST(WorldMapLayoutTest, PositionsBeyondTheMapAreKeptInsideItsMargins) {
    const auto p = WorldMapLayout::punkte({Vec2{4.0, -3.0}, Vec2{0.5, 9.0}}, kKarte, kKein);
    for (const Vec2& q : p) {
        EXPECT_GE(q.x, 0.1 * 1920);
        EXPECT_LE(q.x, 0.9 * 1920);
        EXPECT_GE(q.y, 0.16 * 1080);
        EXPECT_LE(q.y, 0.8 * 1080);
    }
}

TEST(WorldMapLayoutTest, NeighboursMoveApartButTwinsStayTogether) {
    std::vector<Vec2> twins = {{500, 500}, {500.005, 500}};
    WorldMapLayout::entspannen(twins, 324);
    EXPECT_EQ(twins[0], (Vec2{500, 500}));
    EXPECT_EQ(twins[1], (Vec2{500.005, 500}));

    std::vector<Vec2> near = {{500, 500}, {600, 500}};
    WorldMapLayout::entspannen(near, 324);
    EXPECT_NEAR(near[1].x - near[0].x, 324, 1e-6);
    EXPECT_NEAR(near[0].x + near[1].x, 1100, 1e-6);
}

TEST(WorldMapLayoutTest, ABadgeUnderTheHeaderMovesRightOrBelowIt) {
    const Rect2 kopf{{154, 20}, {300, 100}};
    // Moved right of the header by half a picture badge and 8.
    nah(WorldMapLayout::kopf_ausweichen({300, 100}, kopf, kKarte), Vec2{454 + 69.6 + 8, 100});
    // Where the right side would pass 0.9 w, it moves down instead.
    const Rect2 breit{{154, 20}, {1600, 100}};
    nah(WorldMapLayout::kopf_ausweichen({300, 100}, breit, kKarte), Vec2{300, 120 + 69.6 + 8});
    // Clear of the header (by more than 6): it stays.
    nah(WorldMapLayout::kopf_ausweichen({300, 200}, kopf, kKarte), Vec2{300, 200});
}

TEST(WorldMapLayoutTest, LabelSizesFollowTheScreen) {
    struct Fall {
        Vec2 schirm;
        int offen;
        int zu;
    };
    for (const Fall& f :
         {Fall{{1024, 768}, 30, 26}, Fall{{1280, 720}, 25, 21}, Fall{{1400, 600}, 27, 23},
          Fall{{1248, 540}, 24, 21}, Fall{{1920, 1080}, 30, 26}, Fall{{50, 50}, 30, 26}}) {
        EXPECT_EQ(WorldMapLayout::schriftgroesse(true, f.schirm), f.offen) << f.schirm.x;
        EXPECT_EQ(WorldMapLayout::schriftgroesse(false, f.schirm), f.zu) << f.schirm.x;
    }
}

}  // namespace
}  // namespace glimmaro
