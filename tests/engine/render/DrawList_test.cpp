/*
 * Draws shapes into a DrawList and checks the resulting triangles by their summed area, their
 * bounds or their counts, so no GL context is needed. A gap makes the area sum too small and an
 * overlap makes it too large, which lets one number stand for exact cover. The triangulator is
 * also called directly for degenerate input, and stroke meshes are passed through a DrawList so
 * that the same helper can measure them.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/Stroke.h"
#include "engine/render/Triangulator.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

// The absolute value lets triangles of either winding add up instead of cancelling. Ground covered
// twice counts twice, and the overlap check for strokes rests on that.
double area_of(const DrawList& list) {
    double sum = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a{v[idx[i]].x, v[idx[i]].y};
        Vec2 b{v[idx[i + 1]].x, v[idx[i + 1]].y};
        Vec2 c{v[idx[i + 2]].x, v[idx[i + 2]].y};
        sum += std::fabs((b - a).cross(c - a)) * 0.5;
    }
    return sum;
}

TEST(Triangulator, ConcaveAndAwkwardPolygonsAreCoveredExactly) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        double area;
    };
    // The U is a 3 by 3 square less a 1 by 2 notch: 9 - 2 = 7. A plain fan from its first corner
    // would sum to 13.
    const Case cases[] = {
        {"U shape", {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}}, 7.0},
        {"other winding", {{0, 3}, {3, 3}, {3, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 0}, {0, 0}}, 7.0},
        {"repeated and collinear points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.draw_polygon(c.points, Color{});
        EXPECT_NEAR(area_of(list), c.area, 1e-9) << c.name;
    }
    EXPECT_TRUE(Triangulator::triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
    // A bow tie crosses itself: some triangles, and above all no hang.
    auto bow = Triangulator::triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_EQ(bow.size() % 3, 0u);
}

TEST(DrawList, DrawTransformAppliesUntilResetAndMirrors) {
    DrawList list;
    // Maps x to 100 - x, so the first rectangle lands on 90 to 100 and the one after the reset on
    // 0 to 10.
    list.set_transform({100, 0}, 0.0, {-1, 1});
    list.draw_rect({0, 0, 10, 10}, Color{});
    list.reset_transform();
    list.draw_rect({0, 0, 10, 10}, Color{});
    EXPECT_EQ(list.bounds(), (Rect2{0, 0, 100, 10}));
    EXPECT_EQ(list.commands().size(), 1u);  // one picture (none), one command
}

TEST(DrawList, PointCountsOfArcsRingsAndCircles) {
    DrawList arc;
    arc.draw_arc({0, 0}, 50, 0, kPi, 9, Color{}, 2.0);
    // Nine points make eight chords of 22.5 degrees. The end chords lean 11.25 degrees, so the
    // width adds about 2 * cos(11.25°) = 1.96, hence the tolerance.
    EXPECT_NEAR(arc.bounds().size.x, 102, 0.1);  // both ends, plus about half the width
    DrawList ring;
    ring.draw_ring({0, 0}, 10, 20, 0, 2 * kPi, 32, Color{});
    EXPECT_NEAR(area_of(ring), kPi * (400 - 100), 0.05 * kPi * 300);
    EXPECT_EQ(ring.vertices().size(), 64u);
    DrawList circle;
    circle.draw_circle({0, 0}, 10, Color{}, 64);
    EXPECT_NEAR(area_of(circle), kPi * 100, 2.0);
    DrawList none;
    none.draw_arc({0, 0}, 10, 0, 1, 1, Color{});
    none.draw_circle({0, 0}, -1, Color{});
    EXPECT_TRUE(none.empty());
}

TEST(DrawList, DashedLinesAreCutIntoDashesAndStayBounded) {
    DrawList list;
    list.draw_dashed_line({0, 0}, {100, 0}, Color{}, 2.0, 10.0);
    // Dash and gap are equally long, so 100 units hold five dashes of 10 by 2.
    EXPECT_NEAR(area_of(list), 5 * 10 * 2, 1e-9);
    DrawList tiny;
    tiny.draw_dashed_line({0, 0}, {1e7, 0}, Color{}, 1.0, 1e-6);
    // Uncapped, this dash length would need about 5e12 dashes.
    EXPECT_LE(tiny.indices().size(), 4096u * 6u + 6u);
}

TEST(DrawList, MeshWithIndexOutsideIsDroppedAndColoursArePerVertex) {
    DrawList list;
    list.draw_mesh(nullptr, {{0, 0}, {1, 0}, {0, 1}}, {}, {0, 1, 3});
    EXPECT_TRUE(list.empty());
    list.draw_polygon_colors({{0, 0}, {1, 0}, {0, 1}},
                             {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}});
    ASSERT_EQ(list.vertices().size(), 3u);
    EXPECT_EQ(list.vertices()[1].color, (Color{0, 1, 0, 1}));
}

TEST(Stroke, JoinsNeverOverlapSoTranslucentLinesStayEven) {
    // A right-angle corner of width 10: the covered area is the two arms
    // and the mitred corner square, each counted once.
    auto mesh = Stroke::polyline({{0, 0}, {100, 0}, {100, 100}}, 10.0);
    DrawList list;
    list.add_triangles(nullptr, mesh.positions, {}, {Color{}}, mesh.indices);
    // The mitre lengthens each arm by 5 on its outer edge and shortens it by 5 on the inner one,
    // so each still covers 100 * 10.
    EXPECT_NEAR(area_of(list), 100 * 10 + 100 * 10, 1e-6);
}

}  // namespace
}  // namespace engine
