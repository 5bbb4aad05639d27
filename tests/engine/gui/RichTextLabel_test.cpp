/*
 * Compares what a rich text label draws with what a plain label draws for the same words, in mixed
 * writing directions and around pictures. Helpers turn draw lists into sorted glyphs and picture
 * bounds, so order can be checked by position instead of by stored text. Tests that need a real
 * texture run on a graphics context and are skipped together with it; the others use the plain gui
 * fixture.
 */
#include "engine/gui/RichTextLabel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../render/GlTestContext.h"
#include "GuiFixture.h"
#include "engine/gui/Label.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

std::shared_ptr<Font> interface_font() {
    const auto dir = glimmaro::test::data_dir() / "assets" / "fonts";
    std::shared_ptr<Font> font = Font::load(dir / "Grandstander-Bold.ttf");
    // Fallbacks can only be attached to a loaded face; a null result passes through and is caught
    // by the fixtures' assertion.
    if (font) {
        font->add_fallback(dir / "BalooBhaijaan2.ttf", {{"wght", 700}});
        font->add_fallback(dir / "symbols.ttf");
    }
    return font;
}

// A glyph as drawn: its place and which glyph of the atlas it is.
struct Glyph {
    double left = 0;
    double top = 0;
    double bottom = 0;
    float u = 0;
    float v = 0;
};

// The glyphs of a draw list, left to right.
std::vector<Glyph> glyphs(const DrawList& list) {
    std::vector<Glyph> out;
    for (const DrawCommand& c : list.commands()) {
        // Commands without an atlas draw something other than glyphs, such as pictures.
        if (c.atlas == nullptr) {
            continue;
        }
        // Four vertices form one glyph, and the one two places after the first is the opposite
        // corner, which supplies the bottom. The bound leaves out an incomplete group at the end.
        for (std::uint32_t i = c.first_vertex; i + 3 < c.first_vertex + c.vertex_count; i += 4) {
            const DrawVertex& a = list.vertices()[i];
            const DrawVertex& b = list.vertices()[i + 2];
            out.push_back({a.x, a.y, b.y, a.u, a.v});
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Glyph& a, const Glyph& b) { return a.left < b.left; });
    return out;
}

// Everything a picture covers in a draw list.
Rect2 pictures(const DrawList& list) {
    Rect2 r;
    // The first vertex replaces the empty rectangle, which would otherwise pull the bounds to the
    // origin. Without a picture the result has zero size.
    bool first = true;
    for (const DrawCommand& c : list.commands()) {
        if (!c.texture) {
            continue;
        }
        for (std::uint32_t i = c.first_vertex; i < c.first_vertex + c.vertex_count; ++i) {
            const Vec2 p{list.vertices()[i].x, list.vertices()[i].y};
            r = first ? Rect2(p, {}) : r.expand(p);
            first = false;
        }
    }
    return r;
}

struct RichTextTest : test::GuiFixture {
    std::shared_ptr<Font> font = interface_font();
    void SetUp() override {
        ASSERT_TRUE(font);
        gui.set_fallback_font(font);
    }
};

// Mixed Arabic and Latin words, numbers and neutral signs, in both reading
// directions of the layout: the words stand where one Label puts them.
TEST_F(RichTextTest, WordsStandInTheOrderALabelGivesTheSameText) {
    const char* texte[] = {
        "\xD8\xB7\xD8\xB9\xD8\xA7\xD9\x85 Glimmaro Pro \xD8\xB7\xD8\xA7\xD8\xB2\xD8\xAC",
        "Frisches \xD8\xB7\xD8\xB9\xD8\xA7\xD9\x85 \xD8\xB7\xD8\xA7\xD8\xB2\xD8\xAC Futter",
        "40 + 2\xC3\x97 \xD8\xB7\xD8\xB9\xD8\xA7\xD9\x85 \xD8\xB7\xD8\xA7\xD8\xB2\xD8\xAC",
        "Muscheln: 40 + 2\xC3\x97 Futter",
    };
    for (const char* text : texte) {
        for (const LayoutDirection richtung : {LayoutDirection::Ltr, LayoutDirection::Rtl}) {
            auto* label = add<Label>(text);
            auto* rich = add<RichTextLabel>(text);
            label->set_font_size(24);
            rich->set_font_size(24);
            // Both controls get the same direction and a width meant for a single line, because
            // glyphs are sorted by their left edge alone and several lines would mix.
            for (Control* c : {static_cast<Control*>(label), static_cast<Control*>(rich)}) {
                c->set_layout_direction(richtung);
                c->set_size({1200, 60});
            }
            const std::vector<Glyph> soll = glyphs(label->draw_list());
            const std::vector<Glyph> ist = glyphs(rich->draw_list());
            // Has to stop the test on a mismatch, since the loop below uses one index for both
            // lists.
            ASSERT_EQ(ist.size(), soll.size()) << text;
            ASSERT_FALSE(soll.empty());
            // Equal atlas coordinates mean the same glyph in the same place of the order.
            // Positions are taken relative to the first glyph, which cancels a differing start of
            // the line.
            for (std::size_t i = 0; i < soll.size(); ++i) {
                EXPECT_EQ(ist[i].u, soll[i].u) << text << " glyph " << i;
                EXPECT_EQ(ist[i].v, soll[i].v) << text << " glyph " << i;
                // Words shaped one by one may lose a kerning pair at a space.
                EXPECT_NEAR(ist[i].left - ist[0].left, soll[i].left - soll[0].left, 2.0)
                    << text << " glyph " << i;
            }
            label->queue_free();
            rich->queue_free();
            // queue_free defers the deletion; flushing carries it out before the next pair is
            // added.
            tree.flush();
        }
    }
}

TEST_F(RichTextTest, EveryGlyphStaysInsideTheLinesItsHeightCounts) {
    // The last word's final letter reaches deeper than the primary face's descent.
    auto* rich =
        add<RichTextLabel>("\xD8\xB7\xD8\xB9\xD8\xA7\xD9\x85 \xD8\xB7\xD8\xA7\xD8\xB2\xD8\xAC");
    rich->set_font_size(17);
    // The narrow width forces a break between the words. Content height depends on that width, so
    // it is read afterwards and then set as the real height.
    rich->set_size({40, 0});
    ASSERT_GT(rich->line_count(), 1);
    rich->set_size({40, rich->content_height()});
    const std::vector<Glyph> drawn = glyphs(rich->draw_list());
    ASSERT_FALSE(drawn.empty());
    for (const Glyph& g : drawn) {
        EXPECT_GE(g.top, 0);
        EXPECT_LE(g.bottom, rich->content_height());
    }
}

// A picture is a neutral object: it stays between the words around it, and
// the run they make reads in its own direction whatever the layout's.
struct RichTextPictureTest : test::GlTest {
    // Declared before gui, which is built from it and, as the later member, is destroyed first.
    SceneTree tree;
    Gui gui{tree};
    std::shared_ptr<Font> font = interface_font();

    void SetUp() override {
        test::GlTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must stop by
        // itself before it creates a texture without a context.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(font);
        gui.set_fallback_font(font);
        gui.set_window_size({800, 200});
        auto picture = Texture::from_image(Image(20, 20, Pixel{255, 200, 0, 255}));
        // Any path gives the same small picture, so the markup can name a file that does not
        // exist.
        gui.set_texture_loader([picture](const std::string&) { return picture; });
    }
};

TEST_F(RichTextPictureTest, APictureStandsBetweenTheWordsAroundIt) {
    struct Fall {
        std::string text;
        std::string links;  // the word left of the picture
    };
    const std::string speise = "\xD8\xB7\xD8\xB9\xD8\xA7\xD9\x85";
    const std::string frisch = "\xD8\xB7\xD8\xA7\xD8\xB2\xD8\xAC";
    // The Arabic run reads from the right, so its second word stands left of the picture. The
    // Latin run keeps its first word on the left even though the layout is right-to-left.
    for (const Fall& f : {Fall{speise + " [img height=20]x[/img] " + frisch, frisch},
                          Fall{"Glimmaro [img height=20]x[/img] Pro", "Glimmaro"}}) {
        // Draws the expected left word alone; its glyph count is the measure for the rich text.
        auto* wort = tree.root()->add_child<Label>(f.links);
        auto* rich = tree.root()->add_child<RichTextLabel>(f.text);
        wort->set_font_size(24);
        rich->set_font_size(24);
        rich->set_layout_direction(LayoutDirection::Rtl);
        rich->set_size({600, 40});
        const Rect2 bild = pictures(rich->draw_list());
        ASSERT_GT(bild.size.x, 0) << f.links;
        const std::vector<Glyph> drawn = glyphs(rich->draw_list());
        // Counts the glyphs that begin before the picture's left edge.
        const auto links = std::count_if(drawn.begin(), drawn.end(),
                                         [&](const Glyph& g) { return g.left < bild.position.x; });
        EXPECT_EQ(static_cast<std::size_t>(links), glyphs(wort->draw_list()).size()) << f.links;
        // At least one glyph must remain that does not start left of the picture, or it would
        // stand at the end and not between the words.
        EXPECT_LT(static_cast<std::size_t>(links), drawn.size()) << f.links;
        wort->queue_free();
        rich->queue_free();
        tree.flush();
    }
}

}  // namespace
}  // namespace engine
