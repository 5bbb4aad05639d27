/*
 * Checks the rules that the base control applies before any container is involved: rectangles from
 * anchors, offsets and minimum sizes, plus the inheritance of layout direction and theme values
 * and the handling of focus. Most rectangles are read straight after a setter, without settle(),
 * because these layouts take effect at once. Where containers do appear, minimum sizes are current
 * immediately but the sizes taken from them need settle(). Window resizes stand in for a change of
 * the parent's size.
 */
#include "engine/gui/Control.h"

#include <memory>

#include "GuiFixture.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Theme.h"

namespace engine {
namespace {

using test::expect_rect;

struct ControlTest : test::GuiFixture {};

TEST_F(ControlTest, PresetsPlaceAtMinimumSizeAndFollowTheView) {
    // The wanted rectangles keep 10 from the chosen edges, so top right starts at 1920 - 200 - 10
    // = 1710 and bottom left at 1080 - 100 - 10 = 970. The margin does not shift Center: (1920 -
    // 200) / 2 = 860.
    struct Case {
        LayoutPreset preset;
        Rect2 want;
    };
    const Case cases[] = {
        {LayoutPreset::FullRect, {0, 0, 1920, 1080}},
        {LayoutPreset::TopLeft, {10, 10, 200, 100}},
        {LayoutPreset::TopRight, {1710, 10, 200, 100}},
        {LayoutPreset::BottomLeft, {10, 970, 200, 100}},
        {LayoutPreset::BottomRight, {1710, 970, 200, 100}},
        {LayoutPreset::Center, {860, 490, 200, 100}},
    };
    for (const Case& c : cases) {
        auto* box = add<Control>();
        // Has to come before the preset, which takes the box's size from the minimum.
        box->set_custom_minimum_size({200, 100});
        box->set_offsets_preset(c.preset, c.preset == LayoutPreset::FullRect ? 0 : 10);
        expect_rect(*box, c.want);
        box->queue_free();
    }
    tree.flush();

    // Anchors keep their shares when the view changes size.
    auto* corner = add<Control>();
    corner->set_custom_minimum_size({200, 100});
    corner->set_offsets_preset(LayoutPreset::BottomRight, 10);
    auto* full = add<Control>();
    full->set_offsets_preset(LayoutPreset::FullRect);
    int resized = 0;
    full->resized.connect([&] { ++resized; });
    gui.set_window_size({2400, 1080});
    // Anchored to the right edge, it moves with it: 2400 - 200 - 10 = 2190.
    expect_rect(*corner, {2190, 970, 200, 100});
    expect_rect(*full, {0, 0, 2400, 1080});
    // One window change must lead to one signal, not one for each edge.
    EXPECT_EQ(resized, 1);
}

TEST_F(ControlTest, AnchorsPlusOffsetsUnderParentResize) {
    auto* parent = add<Control>();
    parent->set_size({400, 300});
    auto* child = parent->add_child<Control>();
    child->set_anchor(Side::Left, 0.5, true);
    child->set_anchor(Side::Right, 1.0, true);
    child->set_offsets(10, 20, -10, 60);
    // An edge is anchor times parent size plus offset: left is 0.5 * 400 + 10 = 210 and right is
    // 400 - 10 = 390, so the width is 180. With a parent of 800 the edges become 410 and 790.
    expect_rect(*child, {210, 20, 180, 40});
    parent->set_size({800, 300});
    expect_rect(*child, {410, 20, 380, 40});
}

TEST_F(ControlTest, GrowDirectionDecidesWhereAMinimumPushes) {
    struct Case {
        GrowDirection dir;
        double x;
    };
    for (const Case& c : {Case{GrowDirection::End, 100}, Case{GrowDirection::Begin, 50},
                          Case{GrowDirection::Both, 75}}) {
        auto* box = add<Control>();
        // The offsets span 100 to 150, a width of 50, so the minimum of 100 needs 50 more. End
        // keeps the left edge, Begin keeps the right edge and starts at 50, and Both adds 25 on
        // each side.
        box->set_offsets(100, 0, 150, 10);
        box->set_h_grow_direction(c.dir);
        box->set_custom_minimum_size({100, 0});
        EXPECT_EQ(box->position().x, c.x);
        EXPECT_EQ(box->size().x, 100);
    }
}

// An explicit size holds below the minimum (a fitted dialog panel depends
// on it); the next layout from anchors and offsets raises it again.
TEST_F(ControlTest, ExplicitSizeMayGoBelowTheMinimumUntilTheNextLayout) {
    auto* panel = add<Control>();
    panel->set_custom_minimum_size({2000, 1500});
    EXPECT_EQ(panel->size(), Vec2(2000, 1500));
    panel->set_size({1674, 1012});
    panel->set_position({123, 20});
    expect_rect(*panel, {123, 20, 1674, 1012});
    // The explicit size leaves the minimum itself untouched, which is why the next layout can
    // restore it.
    EXPECT_EQ(panel->combined_minimum_size(), Vec2(2000, 1500));

    gui.set_window_size({1920, 1200});
    EXPECT_EQ(panel->size(), Vec2(2000, 1500));
}

TEST_F(ControlTest, CombinedMinimumIsTheLargerOfCustomAndContent) {
    struct Sized : Control {
        Vec2 own;
        Vec2 minimum_size() const override { return own; }
    };
    auto* c = add<Sized>();
    c->own = {50, 80};
    // The field is written directly, without a setter that would report the change, so the control
    // has to be told.
    c->update_minimum_size();
    c->set_custom_minimum_size({100, 20});
    // Width and height are compared separately: 100 comes from the custom size and 80 from the
    // content.
    EXPECT_EQ(c->combined_minimum_size(), Vec2(100, 80));
}

TEST_F(ControlTest, ASubtreeTellsItsAncestorsOnceWhenItComesAndGoes) {
    auto* outer = add<VBoxContainer>();
    auto* inner = outer->add_child<VBoxContainer>();
    // Clears what adding the empty boxes queued, so that the counter starts from a settled layout.
    settle();
    int heard = 0;
    outer->minimum_size_changed.connect(outer, [&] { ++heard; });
    // Built outside the tree, so that its five cells arrive in a single add and can be counted as
    // one change for the ancestors.
    auto row = std::make_unique<HBoxContainer>();
    for (int i = 0; i < 5; ++i) {
        auto* cell = row->add_child<VBoxContainer>();
        cell->add_child<Control>()->set_custom_minimum_size({10, 10.0 + i});
    }
    HBoxContainer* added = inner->add_child(std::move(row));
    EXPECT_EQ(heard, 1);
    // Five widths of 10 and four gaps of 4, the separation used when none is set; the tallest cell
    // is 10 + 4 = 14 high.
    EXPECT_EQ(outer->combined_minimum_size(), Vec2(5 * 10 + 4 * 4, 14));
    settle();
    EXPECT_EQ(outer->size(), Vec2(66, 14));

    heard = 0;
    inner->remove_child(added);
    EXPECT_EQ(heard, 1);
    // What is measured while it leaves no longer counts the leaving child.
    EXPECT_EQ(outer->combined_minimum_size(), Vec2(0, 0));
    settle();
    EXPECT_EQ(outer->size(), Vec2(0, 0));
}

TEST_F(ControlTest, LayoutDirectionInheritsAndFollowsTheLocale) {
    auto* outer = add<Control>();
    auto* inner = outer->add_child<Control>();
    EXPECT_FALSE(inner->is_layout_rtl());
    gui.set_locale_rtl(true);
    EXPECT_TRUE(inner->is_layout_rtl());
    outer->set_layout_direction(LayoutDirection::Ltr);
    EXPECT_FALSE(inner->is_layout_rtl());
    // Locale skips the parent's left-to-right setting and asks the locale directly.
    inner->set_layout_direction(LayoutDirection::Locale);
    EXPECT_TRUE(inner->is_layout_rtl());
    // With both controls inheriting again the question reaches the GUI, whose own direction wins
    // over the locale, still right-to-left here.
    gui.set_layout_direction(LayoutDirection::Ltr);
    outer->set_layout_direction(LayoutDirection::Inherit);
    inner->set_layout_direction(LayoutDirection::Inherit);
    EXPECT_FALSE(inner->is_layout_rtl());
}

TEST_F(ControlTest, FocusGrabReleaseAndNone) {
    auto* a = add<Control>();
    auto* b = add<Control>();
    a->set_focus_mode(FocusMode::All);
    int exits = 0;
    a->focus_exited.connect([&] { ++exits; });
    // b has no focus mode set yet, and grabbing focus then does nothing.
    b->grab_focus();
    EXPECT_EQ(gui.focus_owner(), nullptr);
    a->grab_focus();
    EXPECT_TRUE(a->has_focus());
    // A control that can no longer take focus gives it up at once, and focus_exited is sent as
    // usual. Hiding the owner, as done with b below, clears it too.
    a->set_focus_mode(FocusMode::None);
    EXPECT_FALSE(a->has_focus());
    EXPECT_EQ(exits, 1);
    b->set_focus_mode(FocusMode::Click);
    b->grab_focus();
    b->hide();
    EXPECT_EQ(gui.focus_owner(), nullptr);
}

TEST_F(ControlTest, ThemeLookupOrder) {
    auto base = std::make_shared<Theme>();
    base->set_color("Control", "tint", {1, 0, 0, 1});
    base->set_constant("Control", "gap", 3);
    gui.set_theme(base);
    auto* outer = add<Control>();
    auto* inner = outer->add_child<Control>();
    EXPECT_EQ(inner->theme_color("tint"), Color(1, 0, 0, 1));
    auto local = std::make_shared<Theme>();
    local->set_color("Control", "tint", {0, 1, 0, 1});
    // Nearest to outer, this theme hides the tint of the base theme for the whole subtree. It has
    // no gap, so that lookup goes on to the base and finds 3.
    outer->set_theme(local);
    EXPECT_EQ(inner->theme_color("tint"), Color(0, 1, 0, 1));
    // An override on the control itself comes before any theme.
    inner->add_theme_color_override("tint", {0, 0, 1, 1});
    EXPECT_EQ(inner->theme_color("tint"), Color(0, 0, 1, 1));
    EXPECT_EQ(inner->theme_constant("gap"), 3);
    // The engine's defaults lie under every theme.
    EXPECT_EQ(inner->theme_font_size(), 16);
}

}  // namespace
}  // namespace engine
