/*
 * Pins how style boxes turn borders, margins, shadows and corner radii into sizes and vertices.
 * The drawing tests need no GL context: a box draws into a DrawList, and the tests then read the
 * colours and bounds of what was collected there.
 */
#include "engine/gui/StyleBox.h"

#include <gtest/gtest.h>

#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"

namespace engine {
namespace {

// Red, green and blue must match exactly, but any alpha above zero will do, so a vertex that fades
// the colour still counts.
bool has_colour(const DrawList& list, const Color& c) {
    for (const DrawVertex& v : list.vertices()) {
        if (v.color.r == c.r && v.color.g == c.g && v.color.b == c.b && v.color.a > 0) {
            return true;
        }
    }
    return false;
}

TEST(StyleBoxTest, ContentMarginsDefaultToTheBorders) {
    StyleBoxFlat box;
    box.border_width = {1, 2, 3, 5};
    EXPECT_EQ(box.minimum_size(), Vec2(4, 7));
    box.set_content_margin(Side::Top, 15);
    // Only the top margin was overridden: 100 - 15 - 5 leaves 80 in height, while the borders 1
    // and 3 still leave 96 in width.
    EXPECT_EQ(box.content_rect({0, 0, 100, 100}), Rect2(1, 15, 96, 80));
    StyleBoxEmpty empty;
    EXPECT_EQ(empty.minimum_size(), Vec2(0, 0));
}

TEST(StyleBoxTest, ShadowDrawsUnderAClearFillAndTheCentreMayBeLeftOut) {
    StyleBoxFlat box(Color{0, 0, 0, 0});
    box.set_corner_radius_all(28);
    box.shadow_color = {0.2f, 0.3f, 0.4f, 0.25f};
    box.shadow_size = 6;
    box.shadow_offset = {0, 3};
    DrawList list;
    box.draw(list, {0, 0, 190, 72});
    EXPECT_TRUE(has_colour(list, box.shadow_color));
    // The box itself ends at y = 72, so only the shadow can reach further.
    EXPECT_GT(list.bounds().end().y, 72);

    StyleBoxFlat ring(Color{0.5f, 0.5f, 0.5f, 1});
    ring.draw_center = false;
    ring.border_width = {0, 0, 0, 5};
    ring.border_color = {0.1f, 0.1f, 0.1f, 1};
    DrawList only_border;
    ring.draw(only_border, {0, 0, 100, 40});
    EXPECT_FALSE(has_colour(only_border, ring.bg_color));
    EXPECT_TRUE(has_colour(only_border, ring.border_color));
}

TEST(StyleBoxTest, RadiiLargerThanTheBoxBecomeACircle) {
    StyleBoxFlat box(Color{1, 0, 0, 1});
    box.set_corner_radius_all(500);
    DrawList list;
    box.draw(list, {0, 0, 96, 96});
    EXPECT_TRUE(list.bounds().encloses(Rect2(1, 1, 94, 94)));
    // The hundredth on each side allows for float rounding on the arc.
    EXPECT_TRUE(Rect2(-0.01, -0.01, 96.02, 96.02).encloses(list.bounds()));
}

}  // namespace
}  // namespace engine
