/*
 * Checks how rows and columns divide their room among children: separation, expand flags with
 * stretch ratios, shrink and alignment, right-to-left mirroring, and minimum sizes passed up to
 * the parent. Each test builds the boxes, calls settle() so the queued sorts run, and compares
 * rectangles, which are relative to the parent. After a change settle() is needed again before
 * positions can be read.
 */
#include "engine/gui/BoxContainer.h"

#include "GuiFixture.h"

namespace engine {
namespace {

using test::expect_rect;

struct BoxTest : test::GuiFixture {
    Control* child(Control* parent, Vec2 min, int h_flags = SizeFlags::Fill,
                   int v_flags = SizeFlags::Fill, double ratio = 1.0) {
        auto* c = parent->add_child<Control>();
        c->set_custom_minimum_size(min);
        c->set_size_flags_horizontal(h_flags);
        c->set_size_flags_vertical(v_flags);
        c->set_stretch_ratio(ratio);
        return c;
    }
};

TEST_F(BoxTest, NestedBoxesShareRoomByExpandAndRatio) {
    auto* column = add<VBoxContainer>();
    column->set_separation(10);
    auto* header = child(column, {0, 100});
    auto* row = column->add_child<HBoxContainer>();
    row->set_size_flags_vertical(SizeFlags::ExpandFill);
    row->set_separation(0);
    column->set_offsets_preset(LayoutPreset::FullRect);
    // Without the expand flag it keeps its minimum width of 300, yet Fill still stretches it to
    // the row's height of 970.
    auto* fixed = child(row, {300, 50});
    auto* one = child(row, {0, 0}, SizeFlags::ExpandFill);
    auto* three = child(row, {0, 0}, SizeFlags::ExpandFill, SizeFlags::Fill, 3.0);
    // A child whose minimum beats its share keeps the minimum and leaves the rest to others.
    auto* wide = child(row, {900, 0}, SizeFlags::ExpandFill);
    settle();

    expect_rect(*header, {0, 0, 1920, 100});
    // The header's 100 and the gap of 10 leave 1080 - 110 = 970 for the one expanding child.
    expect_rect(*row, {0, 110, 1920, 970});
    expect_rect(*fixed, {0, 0, 300, 970});
    // 1920 - 300 - 900 = 720 for ratios 1 : 3, after the wide one took its 900.
    expect_rect(*one, {300, 0, 180, 970});
    expect_rect(*three, {480, 0, 540, 970});
    expect_rect(*wide, {1020, 0, 900, 970});
}

TEST_F(BoxTest, SeparationAlignmentAndShrink) {
    auto* row = add<HBoxContainer>();
    row->set_size({1000, 100});
    // A negative separation makes neighbours overlap: b starts at 100 - 20 = 80, and the minimum
    // width is 100 + 100 - 20 = 180.
    row->set_separation(-20);
    auto* a = child(row, {100, 40}, SizeFlags::Fill, SizeFlags::ShrinkCenter);
    auto* b = child(row, {100, 40}, SizeFlags::Fill, SizeFlags::ShrinkEnd);
    settle();
    // Across the row each child keeps its height of 40; centred it starts at (100 - 40) / 2 = 30,
    // at the end at 100 - 40 = 60.
    expect_rect(*a, {0, 30, 100, 40});
    expect_rect(*b, {80, 60, 100, 40});
    EXPECT_EQ(row->combined_minimum_size(), Vec2(180, 40));

    row->set_alignment(BoxContainer::Alignment::Center);
    settle();
    // The unused width is 1000 - 180 = 820, half of it in front when centred. Aligned to the end,
    // b stops at 1000 and so starts at 900.
    EXPECT_EQ(a->position().x, 410);
    row->set_alignment(BoxContainer::Alignment::End);
    settle();
    EXPECT_EQ(b->position().x, 900);
}

TEST_F(BoxTest, RightToLeftMirrorsRowsButNotColumns) {
    gui.set_locale_rtl(true);
    auto* row = add<HBoxContainer>();
    row->set_size({1000, 100});
    row->set_separation(10);
    auto* first = child(row, {100, 100});
    auto* second = child(row, {200, 100});
    auto* column = add<VBoxContainer>();
    column->set_size({300, 500});
    auto* top = child(column, {100, 100}, SizeFlags::ShrinkBegin);
    settle();
    // Placed from the right edge: 1000 - 100 = 900, then 900 - 10 - 200 = 690 for the second.
    expect_rect(*first, {900, 0, 100, 100});
    expect_rect(*second, {690, 0, 200, 100});
    // Shrink-begin of a right-to-left row starts at the right.
    expect_rect(*top, {200, 0, 100, 100});

    // The row's own direction wins over the locale.
    row->set_layout_direction(LayoutDirection::Ltr);
    settle();
    expect_rect(*first, {0, 0, 100, 100});
}

TEST_F(BoxTest, HiddenChildrenTakeNoRoomAndMinimumsReachTheParent) {
    auto* column = add<VBoxContainer>();
    column->set_separation(5);
    auto* a = child(column, {10, 30});
    auto* b = child(column, {40, 30});
    settle();
    // Height is 30 + 5 + 30. Hiding b takes away its separation as well as its height, leaving 30
    // and not 35.
    EXPECT_EQ(column->size(), Vec2(40, 65));
    b->hide();
    settle();
    EXPECT_EQ(column->combined_minimum_size(), Vec2(10, 30));
    a->set_custom_minimum_size({10, 90});
    settle();
    EXPECT_EQ(column->size().y, 90);
}

}  // namespace
}  // namespace engine
