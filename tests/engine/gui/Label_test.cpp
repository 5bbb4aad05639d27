/*
 * Checks how labels measure, wrap, cut, align and draw their text, and how a change of size
 * reaches the container above. Expected sizes come from the same font object that the gui uses as
 * its fallback, so no pixel widths are written down. Setters only mark layout as stale for
 * containers, which is why tests call settle before they read sizes there. The font's count of
 * built texts shows whether cached measures and layouts were reused.
 */
#include "engine/gui/Label.h"

#include <functional>
#include <vector>

#include "GuiFixture.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/Theme.h"
#include "engine/text/Font.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

// Returns null when the primary face cannot be loaded, and callers must check for that. Fallbacks
// are tried for characters the primary face lacks; the variable one is set to weight 700.
std::shared_ptr<Font> interface_font() {
    const auto dir = glimmaro::test::data_dir() / "assets" / "fonts";
    std::shared_ptr<Font> font = Font::load(dir / "Grandstander-Bold.ttf");
    if (font) {
        font->add_fallback(dir / "BalooBhaijaan2.ttf", {{"wght", 700}});
        font->add_fallback(dir / "symbols.ttf");
    }
    return font;
}

struct LabelTest : test::GuiFixture {
    std::shared_ptr<Font> font = interface_font();
    void SetUp() override {
        ASSERT_TRUE(font);
        // Must precede the labels a test adds, since they are measured with this font.
        gui.set_fallback_font(font);
    }
};

TEST_F(LabelTest, PlainLabelIsAsLargeAsItsText) {
    auto* label = add<Label>("Unterwasser");
    label->set_font_size(32);
    const TextMeasure m = font->measure("Unterwasser", 32);
    // Outside a container the label takes its minimum size by itself, with the measured text
    // rounded up to whole units.
    EXPECT_EQ(label->size(), Vec2(std::ceil(m.width), std::ceil(m.height)));
    label->set_font_size(64);
    // Slightly less than double, because rounding up spoils the exact factor: a width of 100.2
    // gives 101, while 200.4 gives 201 and not 202.
    EXPECT_GT(label->size().x, 1.9 * std::ceil(m.width));
    // The outline widens it on both sides.
    const double before = label->combined_minimum_size().x;
    label->set_outline(4, {0, 0, 0, 1});
    EXPECT_EQ(label->combined_minimum_size().x, before + 8);
}

TEST_F(LabelTest, WrapTakesTheGivenWidthAndGrowsInHeight) {
    auto* column = add<VBoxContainer>();
    // The width is fixed at 200 and the height starts at 0, so the column's final height comes
    // from its content alone.
    column->set_size({200, 0});
    auto* label = column->add_child<Label>("Ein Fisch schwimmt durch das Riff und sucht Futter");
    label->set_font_size(24);
    label->set_autowrap(true);
    settle();
    EXPECT_EQ(label->size().x, 200);
    EXPECT_GT(label->line_count(), 2);
    // The allowance of 1 absorbs rounding between the summed line heights and the label's size.
    EXPECT_GE(label->size().y, label->line_count() * font->metrics(24).line_height - 1);
    EXPECT_EQ(column->size().y, label->size().y);
    label->set_max_lines_visible(2);
    settle();
    EXPECT_EQ(label->line_count(), 2);
}

TEST_F(LabelTest, EllipsisCutsAndAsksForNoWidth) {
    auto* label = add<Label>("Ein sehr langer Titel, der nicht passt");
    label->set_ellipsis(true);
    // With an ellipsis the text can be cut to fit, so the label no longer demands its full width
    // from a parent.
    EXPECT_EQ(label->combined_minimum_size().x, 0);
    label->set_size({120, 40});
    EXPECT_TRUE(label->is_truncated());
    label->set_size({2000, 40});
    EXPECT_FALSE(label->is_truncated());
}

TEST_F(LabelTest, DefaultAlignmentFollowsTheReadingSide) {
    auto* label = add<Label>("Riff");
    label->set_size({400, 40});
    // Smallest x of the drawn vertices, starting from a value larger than any position in the
    // label. It reads the draw list anew on each call, so it reflects the latest settings.
    auto leftmost = [&] {
        double x = 1e9;
        for (const DrawVertex& v : label->draw_list().vertices()) {
            x = std::min<double>(x, v.x);
        }
        return x;
    };
    EXPECT_LT(leftmost(), 10);
    label->set_layout_direction(LayoutDirection::Rtl);
    EXPECT_GT(leftmost(), 300);
    // An explicit alignment is mirrored in a right-to-left layout: Right puts the text at the left
    // edge here.
    label->set_horizontal_alignment(HAlign::Right);
    EXPECT_LT(leftmost(), 10);
}

TEST_F(LabelTest, DrawsTextWithShadowAndOutline) {
    auto* label = add<Label>("Hallo");
    label->draw_list();
    const std::size_t plain = label->draw_list().vertices().size();
    EXPECT_GT(plain, 0u);
    label->set_outline(3, {0, 0, 0, 1});
    label->set_shadow({0, 0, 0, 0.75f}, {0, 2}, 6);
    // Shadow, outline and fill each draw the glyphs at least once, hence three times the plain
    // count.
    EXPECT_GE(label->draw_list().vertices().size(), 3 * plain);
}

TEST_F(LabelTest, RichTextReadsBracketsAndPictures) {
    auto* rich = add<RichTextLabel>("[lb]3] Muscheln [img height=50]ui/muschel.png[/img] [b]");
    // [lb] yields a literal bracket and the picture yields no text, which leaves the spaces on
    // either side of it next to each other. The closing [b] is not read as markup and stays as
    // written.
    EXPECT_EQ(rich->plain_text(), "[3] Muscheln  [b]");
    rich->set_font_size(40);
    auto* column = add<VBoxContainer>();
    column->set_size({300, 0});
    auto* para =
        column->add_child<RichTextLabel>("Ein Fisch schwimmt durch das Riff und sucht sein Futter");
    para->set_size_flags_horizontal(SizeFlags::ExpandFill);
    settle();
    EXPECT_GT(para->line_count(), 1);
    EXPECT_EQ(para->size().y, para->content_height());
    EXPECT_EQ(column->size().y, para->size().y);
}

TEST_F(LabelTest, KeepsItsMeasureAndLayoutWhileNothingChanges) {
    auto* column = add<VBoxContainer>();
    auto* label = column->add_child<Label>("Seepferdchen");
    label->set_font_size(30);
    settle();
    label->draw_list();
    const Vec2 measured = label->combined_minimum_size();
    // Taken after measuring and drawing, so the work needed once is already in the count and any
    // later increase means a rebuild.
    const auto built = font->texts_built();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(label->minimum_size(), measured);
        EXPECT_EQ(label->line_count(), 1);
        column->update_minimum_size();
        settle();
    }
    // Setting the same text, or a colour that does not affect shaping, must not discard the
    // layout.
    label->set_text("Seepferdchen");
    label->set_font_color({1, 0, 0, 1});
    label->draw_list();
    EXPECT_EQ(font->texts_built(), built);
}

TEST_F(LabelTest, EveryChangeOfWhatItMeasuresReachesItsParent) {
    std::shared_ptr<Font> other =
        Font::load(glimmaro::test::data_dir() / "assets" / "fonts" / "BalooBhaijaan2.ttf");
    ASSERT_TRUE(other);
    auto larger = std::make_shared<Theme>();
    larger->set_default_font_size(40);
    struct Change {
        const char* what;
        std::function<void(Label&)> apply;
    };
    // Each entry changes the minimum size by another route: the label's own properties, an
    // override, a theme inherited from the parent, or a new parent. The name is printed when a
    // check fails.
    const std::vector<Change> changes = {
        {"text", [](Label& l) { l.set_text("Ein Seepferdchen"); }},
        {"font size", [](Label& l) { l.set_font_size(44); }},
        {"outline",
         [](Label& l) {
             l.set_outline(3, {0, 0, 0, 1});
         }},
        {"font", [&](Label& l) { l.add_theme_font_override("font", other); }},
        {"theme above", [&](Label& l) { l.parent_control()->set_theme(larger); }},
        {"moved under another theme",
         [&](Label& l) {
             auto* themed = add<VBoxContainer>();
             themed->set_theme(larger);
             // remove_child hands the label over and add_child takes it in, so the pointer held by
             // the loop stays valid across the move.
             themed->add_child(l.parent_control()->remove_child(&l));
         }},
    };
    for (const Change& c : changes) {
        auto* column = add<VBoxContainer>();
        auto* label = column->add_child<Label>("Riff");
        settle();
        const Vec2 before = label->combined_minimum_size();
        c.apply(*label);
        settle();
        EXPECT_NE(label->combined_minimum_size(), before) << c.what;
        // Asks for the parent afresh, because the last change leaves the label under another
        // column than the one it was created in.
        EXPECT_EQ(label->parent_control()->combined_minimum_size(), label->combined_minimum_size())
            << c.what;
        EXPECT_EQ(label->size(), label->combined_minimum_size()) << c.what;
    }
}

TEST_F(LabelTest, WrappedTextIsMeasuredAgainOnlyAtAnotherWidth) {
    auto* column = add<VBoxContainer>();
    column->set_size({300, 0});
    auto* label = column->add_child<Label>("Ein Fisch schwimmt durch das Riff und sucht Futter");
    label->set_autowrap(true);
    label->set_font_size(24);
    label->set_size_flags_vertical(SizeFlags::ExpandFill);
    settle();
    const double narrow = label->combined_minimum_size().y;
    EXPECT_EQ(label->size().y, narrow);
    const auto built = font->texts_built();
    // Only the height differs. Wrapping depends on the width, so the label stretches to 600
    // without shaping its text again.
    column->set_size({300, 600});
    settle();
    EXPECT_EQ(label->size(), Vec2(300, 600));
    label->draw_list();
    EXPECT_EQ(font->texts_built(), built);
    // At three times the width the text needs fewer lines, and the smaller height must reach the
    // column too.
    column->set_size({900, 0});
    settle();
    EXPECT_LT(label->combined_minimum_size().y, narrow);
    EXPECT_EQ(column->combined_minimum_size().y, label->combined_minimum_size().y);
}

}  // namespace
}  // namespace engine
