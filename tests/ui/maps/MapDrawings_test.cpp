/*
 * Checks the geometry of the map's small drawings against values worked out by hand: route dots,
 * waves and boat, chevron and marker rings. Most of it comes from static functions that need no
 * scene; a SceneTree is set up just where a draw list or the passing of time is tested.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneTree.h"
#include "ui/maps/Chevron.h"
#include "ui/maps/CurrentLevelMarker.h"
#include "ui/maps/MapBackdrop.h"
#include "ui/maps/MapPath.h"

namespace glimmaro {
namespace {

using engine::Vec2;

TEST(MapPathTest, DotsSagBetweenTheirEndsAndCloseNeighboursGetNone) {
    // 104 in four steps makes 26 a step; 51 is just short of two such steps and leaves no dot
    // between the ends.
    EXPECT_TRUE(MapPath::punkte({0, 0}, {51, 0}).empty());
    // Equal ends have no length and must also give an empty list.
    EXPECT_TRUE(MapPath::punkte({0, 0}, {0, 0}).empty());
    // 104 apart: four steps, three dots between the ends.
    const auto dots = MapPath::punkte({0, 0}, {104, 0});
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_NEAR(dots[1].x, 52, 1e-9);
    // The middle of a quadratic curve through a control point 34 below.
    EXPECT_NEAR(dots[1].y, 17, 1e-9);
    // With evenly spaced dots the outer two sag 2 x 0.25 x 0.75 x 34 = 12.75; the test asks just
    // for the direction, down.
    EXPECT_GT(dots[0].y, 0);
    EXPECT_GT(dots[2].y, 0);
}

TEST(MapPathTest, ARouteOfOnePointDrawsNothingAndMissingEntriesAreOpen) {
    engine::SceneTree tree;
    auto* path = tree.root()->add_child<MapPath>();
    path->setze({{10, 10}}, {});
    EXPECT_TRUE(path->draw_list().commands().empty());
    // Three points make two segments, but there is one flag. The second segment has no entry and
    // reports false.
    path->setze({{0, 0}, {200, 0}, {400, 0}}, {true});
    EXPECT_TRUE(path->segment_offen(0));
    EXPECT_FALSE(path->segment_offen(1));
    EXPECT_FALSE(path->draw_list().commands().empty());
}

TEST(MapBackdropTest, WavesKeepTheirPlacesAndClearOfTheIslands) {
    const Vec2 area{1920, 1080};
    const auto a = MapBackdrop::wellen(area);
    const auto b = MapBackdrop::wellen(area);
    // Without this an empty list would pass the loop unchecked; the equal sizes below keep b[i] in
    // range.
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].punkt, b[i].punkt);
        // On this area the two centres to keep clear of are (576, 324) and (1651.2, 151.2).
        EXPECT_GE(a[i].punkt.distance_to({0.3 * area.x, 0.3 * area.y}), 250);
        EXPECT_GE(a[i].punkt.distance_to({0.86 * area.x, 0.14 * area.y}), 140);
        EXPECT_GE(a[i].punkt.x, 30);
        EXPECT_LE(a[i].punkt.y, area.y - 30);
    }
    // The boat bobs by at most 2.5 about its place.
    for (double t : {0.0, 0.4, 1.1, 2.0}) {
        // At 1920 x 1080 that is x = 1113.6 and y between 170.3 and 175.3.
        const Vec2 boot = MapBackdrop::boot(area, t);
        EXPECT_DOUBLE_EQ(boot.x, 0.58 * area.x);
        EXPECT_LE(std::abs(boot.y - 0.16 * area.y), 2.5);
    }
}

TEST(MapBackdropTest, RedrawsEveryFrame) {
    engine::SceneTree tree;
    auto* backdrop = tree.root()->add_child<MapBackdrop>();
    // Drawn once before counting, so that the one redraw counted later comes from the step.
    backdrop->draw_list();
    const int before = backdrop->redraw_count();
    tree.step(0.5);
    backdrop->draw_list();
    EXPECT_EQ(backdrop->redraw_count(), before + 1);
    EXPECT_DOUBLE_EQ(backdrop->zeit(), 0.5);
}

TEST(ChevronTest, PointsWhereItIsTurned) {
    const Vec2 s{96, 96};
    using R = Chevron::Richtung;
    // The direction and where its tip, the middle of the three points, must lie; y grows downward,
    // so OBEN subtracts.
    struct Fall {
        R richtung;
        Vec2 spitze;
    };
    // Arm 0.24 x 96 = 23.04; the tip lies 0.55 arm from the centre.
    for (const Fall& f : {Fall{R::LINKS, {48 - 12.672, 48}}, Fall{R::RECHTS, {48 + 12.672, 48}},
                          Fall{R::OBEN, {48, 48 - 12.672}}, Fall{R::UNTEN, {48, 48 + 12.672}}}) {
        const auto p = Chevron::punkte(s, f.richtung);
        EXPECT_NEAR(p[1].x, f.spitze.x, 1e-9);
        EXPECT_NEAR(p[1].y, f.spitze.y, 1e-9);
        // Both ends lie one arm to either side of the tip's line.
        EXPECT_NEAR(p[0].distance_to(p[2]), 2 * 23.04, 1e-9);
    }
}

TEST(CurrentLevelMarkerTest, RingsPulseOutwardAndFade) {
    // sin = -1 at 2.2 t = -pi/2: the rings at rest; sin = 1: fully out.
    const double ruhe = -std::acos(-1.0) / 4.4;
    // acos(-1) is pi, so the two times are about -0.714 and 0.714. Rest needs a negative time
    // because the sine's nearest minimum lies before zero.
    const double voll = std::acos(-1.0) / 4.4;
    EXPECT_NEAR(CurrentLevelMarker::ring(60, 0, ruhe).radius, 60, 1e-9);
    EXPECT_NEAR(CurrentLevelMarker::ring(60, 2, voll).radius, 60 + 12 + 7, 1e-9);
    EXPECT_NEAR(CurrentLevelMarker::ring(60, 0, voll).alpha, 0.42, 1e-6);
    EXPECT_NEAR(CurrentLevelMarker::ring(60, 2, ruhe).alpha, 0.2 * 0.55, 1e-6);
}

}  // namespace
}  // namespace glimmaro
