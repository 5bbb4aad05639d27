/*
 * Checks the layout arithmetic of the grid, flow, margin, center, panel and aspect ratio
 * containers. Children are plain controls with a fixed minimum size, so the expected rectangles
 * follow from those minimums, the gaps and the container's size. As with boxes, a change shows
 * after settle(), and child rectangles are relative to their container.
 */
#include "GuiFixture.h"
#include "engine/gui/AspectRatioContainer.h"
#include "engine/gui/CenterContainer.h"
#include "engine/gui/FlowContainer.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"

namespace engine {
namespace {

using test::expect_rect;

struct ContainersTest : test::GuiFixture {
    Control* child(Control* parent, Vec2 min, int h_flags = SizeFlags::Fill) {
        auto* c = parent->add_child<Control>();
        c->set_custom_minimum_size(min);
        c->set_size_flags_horizontal(h_flags);
        return c;
    }
};

TEST_F(ContainersTest, GridColumnsGapsAndExpandingColumn) {
    auto* grid = add<GridContainer>(3);
    grid->set_h_separation(10);
    grid->set_v_separation(4);
    std::vector<Control*> cells;
    for (int i = 0; i < 5; ++i) {
        // Widths run 50, 60, 70, 80, 90 and heights 20 to 24, so the second row decides the width
        // of the first two columns.
        cells.push_back(child(grid, {50.0 + 10 * i, 20.0 + i}));
    }
    settle();
    // Columns 80 (50/80), 90 (60/90), 70; rows 22 and 24.
    EXPECT_EQ(grid->combined_minimum_size(), Vec2(80 + 90 + 70 + 20, 22 + 24 + 4));
    // Second column, second row: x is 80 + 10 and y is 22 + 4.
    expect_rect(*cells[4], {90, 26, 90, 24});
    cells[2]->set_size_flags_horizontal(SizeFlags::ExpandFill);
    grid->set_size({500, 51});
    settle();
    // The columns need 260 of the 500, and the one expanding column takes all 240 left: 70 + 240 =
    // 310. One expanding cell is enough to widen its column. The spare pixel of height does not
    // reach the first row, which stays at 22.
    expect_rect(*cells[2], {190, 0, 310, 22});

    gui.set_locale_rtl(true);
    settle();
    expect_rect(*cells[0], {420, 0, 80, 22});
}

TEST_F(ContainersTest, FlowWrapsAndReportsItsHeight) {
    auto* flow = add<FlowContainer>();
    flow->set_h_separation(10);
    flow->set_v_separation(5);
    // Three items need 3 * 100 + 2 * 10 = 320 and fit into 350; a fourth would need 430 and wraps.
    // The height of 0 is raised to the two lines' 40 + 5 + 40 = 85.
    flow->set_size({350, 0});
    std::vector<Control*> items;
    for (int i = 0; i < 5; ++i) {
        items.push_back(child(flow, {100, 40}));
    }
    settle();
    EXPECT_EQ(flow->line_count(), 2);
    expect_rect(*items[2], {220, 0, 100, 40});
    expect_rect(*items[3], {0, 45, 100, 40});
    // The minimum width is that of the widest item, while the height belongs to the current
    // wrapping and changes with the width.
    EXPECT_EQ(flow->combined_minimum_size(), Vec2(100, 85));
    EXPECT_EQ(flow->size().y, 85);

    // Two items with their gap need 210, just over 200, so each gets its own line.
    flow->set_size({200, 85});
    settle();
    EXPECT_EQ(flow->line_count(), 5);
    EXPECT_EQ(flow->size().y, 5 * 40 + 4 * 5);

    flow->set_size({350, 0});
    flow->set_alignment(FlowContainer::Alignment::Center);
    settle();
    // Lines are centred one by one: the second holds two items, 210 wide, so it starts at (350 -
    // 210) / 2 = 70.
    EXPECT_EQ(items[3]->position().x, 70);
}

TEST_F(ContainersTest, MarginCenterPanelAndAspect) {
    auto* margin = add<MarginContainer>();
    margin->set_margin(Side::Left, 20);
    margin->set_margin(Side::Top, 5);
    margin->set_margin(Side::Right, 40);
    margin->set_margin(Side::Bottom, 0);
    margin->set_size({400, 200});
    auto* inside = child(margin, {10, 10});
    settle();
    // 400 - 20 - 40 = 340 wide and 200 - 5 - 0 = 195 high. The margins also add to the minimum: 10
    // + 60 and 10 + 5.
    expect_rect(*inside, {20, 5, 340, 195});
    EXPECT_EQ(margin->combined_minimum_size(), Vec2(70, 15));

    auto* center = add<CenterContainer>();
    center->set_size({400, 200});
    auto* centred = child(center, {101, 50});
    settle();
    // The odd width gives (400 - 101) / 2 = 149.5, and the position is rounded down to a whole
    // pixel.
    expect_rect(*centred, {149, 75, 101, 50});

    auto* panel = add<PanelContainer>();
    auto box = std::make_shared<StyleBoxFlat>();
    box->set_content_margin(Side::Left, 26);
    box->set_content_margin(Side::Right, 26);
    box->set_content_margin(Side::Top, 12);
    box->set_content_margin(Side::Bottom, 12);
    panel->add_theme_stylebox_override("panel", box);
    auto* content = child(panel, {100, 50});
    settle();
    // The style box's content margins surround the child: 100 + 2 * 26 and 50 + 2 * 12.
    EXPECT_EQ(panel->size(), Vec2(152, 74));
    expect_rect(*content, {26, 12, 100, 50});

    auto* aspect = add<AspectRatioContainer>();
    aspect->set_size({400, 200});
    aspect->set_ratio(1.0);
    auto* square = child(aspect, {0, 0});
    settle();
    // The largest 1 : 1 rectangle that fits is 200 square, centred across the 400. Cover instead
    // takes the smallest one that fills the container, 400 square, so it sticks out by 100 above
    // and below.
    expect_rect(*square, {100, 0, 200, 200});
    aspect->set_stretch_mode(AspectRatioContainer::Stretch::Cover);
    settle();
    expect_rect(*square, {0, -100, 400, 400});
}

}  // namespace
}  // namespace engine
