/*
 * Tests the collision shapes as plain geometry, without a scene: points against shapes in their
 * own space, then shapes placed by a transform, then pairs of placed shapes. Containment counts
 * the boundary as inside, whereas overlap by default does not count mere touching.
 */
#include "engine/physics/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Shape2D, PointContainmentPerKindBoundaryIncluded) {
    struct Case {
        Shape2D shape;
        Vec2 point;
        bool inside;
    };
    // The capsule lies along x: radius 5 and length 30 leave a core from -10 to 10. The point
    // 13,4.5 is 5.41 from the core's end and so outside, though within the bounding box. The
    // fourth polygon point, 2,2, lies inside the triangle of the others and must not disturb the
    // result.
    const Case cases[] = {
        {Shape2D::circle(10), {10, 0}, true},
        {Shape2D::circle(10), {7.1, 7.1}, false},
        {Shape2D::rectangle(Vec2{20, 10}), {10, 5}, true},
        {Shape2D::rectangle(Vec2{20, 10}), {10.01, 0}, false},
        {Shape2D::rectangle(Rect2(-30, -100, 60, 100)), {0, -99}, true},
        {Shape2D::rectangle(Rect2(-30, -100, 60, 100)), {0, 1}, false},
        {Shape2D::convex_polygon({{0, 0}, {10, 0}, {0, 10}, {2, 2}}), {4, 4}, true},
        {Shape2D::convex_polygon({{0, 0}, {10, 0}, {0, 10}}), {6, 6}, false},
        {Shape2D::capsule(5, 30), {14.9, 0}, true},
        {Shape2D::capsule(5, 30), {10, 5}, true},
        {Shape2D::capsule(5, 30), {13, 4.5}, false},
        // A capsule shorter than its width is a circle.
        {Shape2D::capsule(5, 4), {0, 5}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST(Shape2D, PlacedShapesFollowTheirTransform) {
    Shape2D box = Shape2D::rectangle(Rect2(-30, -100, 60, 100));
    Transform2D at = Transform2D::from_parts({500, 300}, 0.0, {1, 1});
    // The box hangs above its origin, so here it covers x 470 to 530 and y 200 to 300.
    EXPECT_TRUE(Shape2D::contains(box.placed(at), {500, 250}));
    EXPECT_FALSE(Shape2D::contains(box.placed(at), {500, 310}));
    // Mirrored and turned a quarter: the box now lies to the side.
    Transform2D turned = Transform2D::from_parts({0, 0}, M_PI / 2, {-1, 1});
    // The far edge at 0,-100 is unchanged by the mirroring in x, and the quarter turn takes it to
    // 100,0.
    EXPECT_TRUE(Shape2D::contains(box.placed(turned), {50, 0}));
    EXPECT_FALSE(Shape2D::contains(box.placed(turned), {-50, 0}));
    Rect2 b = Shape2D::circle(10).bounds(Transform2D::from_parts({5, 5}, 0, {2, 2}));
    // The scale doubles the radius to 20, so the bounds run from 5 - 20 = -15 to 25.
    EXPECT_NEAR(b.position.x, -15, 1e-9);
    EXPECT_NEAR(b.size.x, 40, 1e-9);
}

TEST(Shape2D, OverlapNeedsSharedAreaUnlessTouchIsAsked) {
    auto at = [](double x, double y) { return Transform2D::translation({x, y}); };
    Shape2D box = Shape2D::rectangle(Vec2{10, 10});
    Shape2D ball = Shape2D::circle(5);
    Shape2D pill = Shape2D::capsule(2, 20);
    // Two boxes of side 10 share a 1 by 1 corner at an offset of 9 and just an edge at 10, which
    // counts only when the third argument asks for touch.
    EXPECT_TRUE(Shape2D::overlaps(box.placed(at(0, 0)), box.placed(at(9, 9))));
    EXPECT_FALSE(Shape2D::overlaps(box.placed(at(0, 0)), box.placed(at(10, 0))));
    EXPECT_TRUE(Shape2D::overlaps(box.placed(at(0, 0)), box.placed(at(10, 0)), true));
    EXPECT_TRUE(Shape2D::overlaps(box.placed(at(0, 0)), ball.placed(at(9.9, 0))));
    EXPECT_FALSE(Shape2D::overlaps(box.placed(at(0, 0)), ball.placed(at(10, 0))));
    // Corner case: the ball near the box corner but outside its rounded reach.
    EXPECT_FALSE(Shape2D::overlaps(box.placed(at(0, 0)), ball.placed(at(9, 9))));
    // The pill is 2 thick to each side and the ball adds 5, so the limit is 7.
    EXPECT_TRUE(Shape2D::overlaps(pill.placed(at(0, 0)), ball.placed(at(0, 6.9))));
    EXPECT_FALSE(Shape2D::overlaps(pill.placed(at(0, 0)), ball.placed(at(0, 7.1))));
    // One box wholly inside another.
    EXPECT_TRUE(Shape2D::overlaps(Shape2D::rectangle(Vec2{100, 100}).placed(at(0, 0)),
                                  box.placed(at(0, 0))));
    // Crossing bars share area although no corner lies inside the other.
    EXPECT_TRUE(Shape2D::overlaps(Shape2D::rectangle(Vec2{100, 4}).placed(at(0, 0)),
                                  Shape2D::rectangle(Vec2{4, 100}).placed(at(0, 0))));
}

}  // namespace
}  // namespace engine
