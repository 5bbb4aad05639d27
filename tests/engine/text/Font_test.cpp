/*
 * Checks text measuring, shaping and layout against real font files rather than a stub, so the
 * expected values are mostly relations between results, not fixed pixel counts. Text goes through
 * shape, which picks a face and glyph for each cluster, and then layout, which breaks lines, cuts
 * with an ellipsis and places quads that refer to an atlas kept per size. Shaped clusters count
 * code points, while line ranges and quad text offsets count bytes of the UTF-8 source. Fixture
 * tests share a three-face setup, and the plain tests load their own font to watch faces being
 * added or refused.
 */
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

std::filesystem::path font_path(const char* name) {
    return glimmaro::test::data_dir() / "assets" / "fonts" / name;
}

// The interface font as the game sets it up: display face, Arabic at weight
// 700, then symbols.
class FontTest : public ::testing::Test {
protected:
    // The loading order fixes the face numbers the tests compare with: 0 for the display face, 1
    // for Arabic, 2 for symbols. A failed assertion here keeps the test body from running on a
    // null font.
    void SetUp() override {
        font = Font::load(font_path("Grandstander-Bold.ttf"));
        ASSERT_TRUE(font);
        ASSERT_TRUE(font->add_fallback(font_path("BalooBhaijaan2.ttf"), {{"wght", 700}}));
        ASSERT_TRUE(font->add_fallback(font_path("symbols.ttf")));
    }

    // The text each line of a layout shows.
    static std::vector<std::string> line_texts(const TextLayout& layout, std::string_view text) {
        // Line ranges are half-open byte ranges, so text_end minus text_begin is the length substr
        // needs.
        std::vector<std::string> out;
        for (const LayoutLine& line : layout.lines) {
            out.emplace_back(text.substr(line.text_begin, line.text_end - line.text_begin));
        }
        return out;
    }

    // Built anew for each test, so atlas counts and versions start fresh and no test depends on
    // another.
    std::unique_ptr<Font> font;
};

TEST_F(FontTest, MeasuresLatinTextWithoutRasterising) {
    const TextMeasure m = font->measure("Unterwasser", 32);
    EXPECT_GT(m.width, 100.0f);
    EXPECT_GT(m.ascent, 15.0f);
    EXPECT_GT(m.descent, 2.0f);
    EXPECT_GE(m.line_height, m.ascent + m.descent - 1.0f);
    EXPECT_EQ(m.lines, 1);
    // Has to run before anything is laid out at size 32 in this test: zero glyphs shows that
    // measure alone put nothing into the atlas.
    EXPECT_EQ(font->atlas(32).glyph_count(), 0);

    EXPECT_GT(font->width("Unterwasser Foto", 32), m.width);
    // Twice the size gives about twice the width. The tolerance, 5 % of the smaller width, leaves
    // room for advances that do not scale exactly.
    EXPECT_NEAR(font->width("Unterwasser", 64), 2.0f * m.width, 0.05f * m.width);

    const TextMeasure two = font->measure("eins\nzwei", 32);
    EXPECT_EQ(two.lines, 2);
    EXPECT_FLOAT_EQ(two.height, 2.0f * m.line_height);
    EXPECT_FLOAT_EQ(font->measure("", 32).width, 0.0f);
}

TEST_F(FontTest, ShapesArabicJoinedAndRightToLeft) {
    // Alef, lam, sin, lam, alef, mim: lam-alef joins into one glyph.
    const std::string salam = "\u0627\u0644\u0633\u0644\u0627\u0645";
    const ShapedText shaped = font->shape(salam, 32);
    EXPECT_TRUE(shaped.rtl);
    // Six code points go in, so one ligature is enough to bring the count below six.
    EXPECT_LT(shaped.glyphs.size(), 6u);
    for (const ShapedGlyph& g : shaped.glyphs) {
        EXPECT_EQ(g.face, 1);
    }
    // Display order runs from the end of the word to its start.
    EXPECT_GT(shaped.glyphs.front().cluster, shaped.glyphs.back().cluster);
    EXPECT_EQ(shaped.glyphs.back().cluster, 0);

    // A joined beh takes a different form than the lone letter.
    const std::uint32_t alone = font->shape("\u0628", 32).glyphs.at(0).glyph;
    // Of three joined letters the middle one, index 1, has a neighbour on both sides whichever way
    // the glyphs are ordered.
    const ShapedText joined = font->shape("\u0628\u0628\u0628", 32);
    ASSERT_EQ(joined.glyphs.size(), 3u);
    EXPECT_NE(joined.glyphs[1].glyph, alone);
}

TEST_F(FontTest, MixedDirectionsFollowTheBaseDirection) {
    // "abc " + Arabic "marhaba" + " def": code points 0..2 Latin, 4..8 Arabic, 10..12 Latin.
    const std::string mixed = "abc \u0645\u0631\u062d\u0628\u0627 def";
    struct Case {
        TextDirection direction;
        int first_cluster;
        int last_cluster;
    };
    // Clusters are listed as seen from left to right. With an RTL base the runs swap places but
    // Latin still reads forwards: 10, 11, 12 for "def", then the Arabic, then 0, 1, 2, so the ends
    // are 10 and 2.
    const Case cases[] = {
        {TextDirection::Auto, 0, 12},  // first strong letter is Latin
        {TextDirection::Ltr, 0, 12},
        {TextDirection::Rtl, 10, 2},  // reads "def <arabic> abc" from the left
    };
    for (const Case& c : cases) {
        const ShapedText shaped = font->shape(mixed, 32, c.direction);
        ASSERT_FALSE(shaped.glyphs.empty());
        EXPECT_EQ(shaped.glyphs.front().cluster, c.first_cluster);
        EXPECT_EQ(shaped.glyphs.back().cluster, c.last_cluster);
        EXPECT_EQ(shaped.rtl, c.direction == TextDirection::Rtl);
    }
    // Within the LTR line, the Arabic word still reads right to left.
    const ShapedText ltr = font->shape(mixed, 32, TextDirection::Ltr);
    std::vector<int> arabic;
    for (const ShapedGlyph& g : ltr.glyphs) {
        // The range leaves out the spaces at 3 and 9, whose place says nothing about the order
        // inside the word.
        if (g.face == 1 && g.cluster >= 4 && g.cluster <= 8) {
            arabic.push_back(g.cluster);
        }
    }
    ASSERT_GE(arabic.size(), 2u);
    // Sorted when read backwards means the clusters never rise from left to right. Equal
    // neighbours pass, as a ligature or a split letter may produce them.
    EXPECT_TRUE(std::is_sorted(arabic.rbegin(), arabic.rend()));
}

TEST_F(FontTest, SymbolsComeFromTheFallbackFace) {
    EXPECT_EQ(font->face_for(U'A'), 0);
    EXPECT_EQ(font->face_for(U'\u0645'), 1);
    EXPECT_EQ(font->face_for(U'\u2605'), 2);  // ★
    // For these it matters only that some face has the symbol, not which one.
    for (char32_t symbol :
         {U'\u25c6', U'\u2713', U'\U0001F41A', U'\U0001F512', U'\u21c5', U'\u25c8'}) {
        EXPECT_GE(font->face_for(symbol), 0) << static_cast<unsigned>(symbol);
    }
    LayoutOptions options;
    options.size = 38;
    const TextLayout layout = font->layout("3 \u2605", options);
    ASSERT_FALSE(layout.glyphs.empty());
    EXPECT_EQ(layout.glyphs.back().face, 2);
    // Glyph 0 is a font's missing-glyph shape, so the right face number alone would not prove that
    // the star is drawn.
    EXPECT_NE(layout.glyphs.back().glyph, 0u);
    EXPECT_EQ(layout.glyphs.front().face, 0);
}

TEST(Font, AFallbackAddedLaterServesTextShapedBefore) {
    auto font = Font::load(font_path("Grandstander-Bold.ttf"));
    ASSERT_TRUE(font);
    LayoutOptions options;
    options.size = 38;
    // Lays the text out anew on each call. The star is the last character, so back() is its quad.
    const auto star_glyph = [&] { return font->layout("3 \u2605", options).glyphs.back(); };
    const GlyphQuad missing = star_glyph();
    // Shaped again from what was kept: the same quads.
    EXPECT_EQ(star_glyph().glyph, missing.glyph);
    EXPECT_EQ(font->shape("3 \u2605", 38).width, font->measure("3 \u2605", 38).width);
    // Shaping results kept from before must not outlive this call, or the star would stay the
    // missing glyph. The symbols are face 1 here because no Arabic face was added first.
    ASSERT_TRUE(font->add_fallback(font_path("symbols.ttf")));
    const GlyphQuad star = star_glyph();
    EXPECT_EQ(star.face, 1);
    EXPECT_NE(star.glyph, 0u);
}

TEST_F(FontTest, TextAfterASymbolGoesBackToItsOwnFace) {
    LayoutOptions options;
    options.size = 38;
    // The face of each drawn character, by its byte offset.
    auto faces = [&](const char* text) {
        // Keyed by byte offset, so the comparison does not depend on drawing order. Spaces have no
        // quad and leave gaps in the keys.
        std::map<int, int> out;
        for (const GlyphQuad& g : font->layout(text, options).glyphs)
            out[g.text_offset] = g.face;
        return out;
    };
    // A star, then digits the symbol face also has: the digits are the text's.
    EXPECT_EQ(faces("\u2605 5/12"), (std::map<int, int>{{0, 2}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    EXPECT_EQ(faces("9 \u279c 1"), (std::map<int, int>{{0, 0}, {2, 2}, {6, 0}}));
}

TEST_F(FontTest, WrapsAtWordsAndInsideOverlongWords) {
    LayoutOptions options;
    options.size = 24;
    options.wrap = true;
    // Exactly two words fit, with 1 px to spare against rounding; the third has to wrap.
    options.max_width = font->width("Seepferdchen Rotfeuer", 24) + 1.0f;
    const std::string text = "Seepferdchen Rotfeuer Fisch";
    const TextLayout words = font->layout(text, options);
    EXPECT_EQ(line_texts(words, text),
              (std::vector<std::string>{"Seepferdchen Rotfeuer", "Fisch"}));
    EXPECT_FLOAT_EQ(words.lines[1].baseline, words.line_height);

    // Half a pixel of slack is less than another letter needs, so the first piece ends after five
    // letters.
    options.max_width = font->width("Seepf", 24) + 0.5f;
    const std::string long_word = "Seepferdchenschwarm";
    const TextLayout pieces = font->layout(long_word, options);
    const std::vector<std::string> lines = line_texts(pieces, long_word);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Seepf");
    // A break inside a word drops nothing, unlike a break at a space, so the pieces must add up to
    // the whole word.
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty());
        EXPECT_LE(pieces.lines[i].width, options.max_width);
        joined += lines[i];
    }
    EXPECT_EQ(joined, long_word);
    // measure has to wrap by the same rules as layout, or a box sized from it would not fit the
    // text.
    EXPECT_EQ(font->measure(long_word, options).lines, static_cast<int>(lines.size()));
}

TEST_F(FontTest, EllipsisCutsWhatDoesNotFit) {
    const std::string text = "Gestreifter Falterfisch";
    LayoutOptions options;
    options.size = 24;
    options.ellipsis = true;
    // The limit falls inside the second word, and the mark has to fit within it as well, so the
    // cut comes at or before that point.
    options.max_width = font->width("Gestreifter Fal", 24);

    const TextLayout cut = font->layout(text, options);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.width, options.max_width);
    const std::string shown = line_texts(cut, text)[0];
    // rfind with position 0 is a prefix test: the shown text must be the start of the source, cut
    // short.
    EXPECT_EQ(text.rfind(shown, 0), 0u);
    EXPECT_LT(shown.size(), text.size());
    // The mark has no source byte of its own and carries the offset where the shown text stops.
    EXPECT_EQ(cut.glyphs.back().text_offset, static_cast<int>(shown.size()));  // the "…"

    options.max_width = font->width(text, 24) + 1.0f;
    EXPECT_FALSE(font->layout(text, options).truncated);

    // Dropped lines end the last kept one with an ellipsis too.
    options.wrap = true;
    options.max_lines = 1;
    // Wide enough for the first word but not for the mark behind it, so the kept line must give up
    // letters to stay within the limit.
    options.max_width = font->width("Gestreifter", 24) + 2.0f;
    const TextLayout dropped = font->layout(text, options);
    ASSERT_EQ(dropped.lines.size(), 1u);
    EXPECT_TRUE(dropped.truncated);
    EXPECT_LE(dropped.width, options.max_width);

    // A box narrower than one letter still shows the mark alone.
    options = LayoutOptions{};
    // The options were reset just above, so wrap and max_lines from the previous case do not apply
    // here.
    options.size = 24;
    options.ellipsis = true;
    options.max_width = 3.0f;
    const TextLayout tiny = font->layout(text, options);
    ASSERT_EQ(tiny.glyphs.size(), 1u);
    EXPECT_EQ(tiny.lines[0].text_end, 0);
}

TEST_F(FontTest, ArabicEllipsisSitsAtTheLeftEnd) {
    const std::string text =
        "\u0633\u0645\u0643\u0629 \u0645\u062e\u0637\u0637\u0629 "
        "\u0637\u0648\u064a\u0644\u0629";
    LayoutOptions options;
    options.size = 24;
    options.ellipsis = true;
    // At 60 % of the full width the text is certain to be cut.
    options.max_width = font->width(text, 24) * 0.6f;
    const TextLayout cut = font->layout(text, options);
    ASSERT_TRUE(cut.truncated);
    ASSERT_TRUE(cut.lines[0].rtl);
    // Searches by position instead of taking the first or last quad, so the check holds whatever
    // order the quads come in.
    const auto leftmost =
        std::min_element(cut.glyphs.begin(), cut.glyphs.end(),
                         [](const GlyphQuad& a, const GlyphQuad& b) { return a.x < b.x; });
    EXPECT_EQ(leftmost->text_offset, cut.lines[0].text_end);
    // Start alignment of a right-to-left line is the right edge.
    EXPECT_NEAR(cut.lines[0].x + cut.lines[0].width, options.max_width, 0.01f);
}

TEST_F(FontTest, QuadsPointIntoTheAtlasAndOutlinesAreLarger) {
    LayoutOptions options;
    options.size = 30;
    options.outline = 3;
    const TextLayout layout = font->layout("Hi \u2605", options);
    ASSERT_EQ(layout.glyphs.size(), 3u);  // the space has no quad
    ASSERT_EQ(layout.outline_glyphs.size(), 3u);
    ASSERT_TRUE(layout.atlas && layout.outline_atlas);
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const GlyphQuad& fill = layout.glyphs[i];
        const GlyphQuad& rim = layout.outline_glyphs[i];
        const AtlasPage& page = layout.atlas->pages().at(fill.page);
        EXPECT_LE(fill.src_x + fill.src_w, page.width);
        EXPECT_LE(fill.src_y + fill.src_h, page.height);
        EXPECT_LT(fill.y, 0.0f);  // glyphs stand on the baseline
        // An outline of 3 px adds 3 on each side: 6 to the width, and a left edge 3 further left.
        // The tolerances allow for whole-pixel bitmaps.
        EXPECT_NEAR(rim.w, fill.w + 6.0f, 2.0f);
        EXPECT_NEAR(rim.x, fill.x - 3.0f, 1.0f);
        // The glyph put ink into its rectangle.
        int ink = 0;
        // Sums the coverage over the source rectangle, stepping by the page width per row; a
        // rectangle pointing at an empty part of the page would give 0.
        for (int y = 0; y < fill.src_h; ++y) {
            for (int x = 0; x < fill.src_w; ++x) {
                ink += page.pixels[static_cast<std::size_t>(fill.src_y + y) * page.width +
                                   fill.src_x + x];
            }
        }
        EXPECT_GT(ink, 0);
    }
    EXPECT_GT(layout.glyphs[1].x, layout.glyphs[0].x);
    const std::vector<GlyphQuad> shadow = TextLayout::shifted(layout.glyphs, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(shadow[0].y, layout.glyphs[0].y + 3.0f);
}

TEST_F(FontTest, PrepareWarmsTheAtlasOnce) {
    const std::string warm = "\u2605\u25c6\u2713\u2714\u00d7\u2026";
    font->prepare(warm, 38);
    // The version moves when glyphs are added. Laying out the same characters at the same size
    // must leave it alone, while the letters of "new" were not prepared and must raise it.
    const std::uint64_t version = font->atlas(38).version();
    EXPECT_GT(version, 0u);
    LayoutOptions options;
    options.size = 38;
    font->layout(warm, options);
    EXPECT_EQ(font->atlas(38).version(), version);
    font->layout("new", options);
    EXPECT_GT(font->atlas(38).version(), version);
}

TEST_F(FontTest, AlignsLinesInTheBox) {
    LayoutOptions options;
    options.size = 20;
    options.max_width = 300.0f;
    const float w = font->width("Mitte", 20);
    // Latin text runs left to right, so Start matches Left and End matches Right; the free space
    // is 300 minus the text width.
    const std::pair<TextAlign, float> cases[] = {{TextAlign::Start, 0.0f},
                                                 {TextAlign::Left, 0.0f},
                                                 {TextAlign::Center, (300.0f - w) / 2},
                                                 {TextAlign::Right, 300.0f - w},
                                                 {TextAlign::End, 300.0f - w}};
    for (const auto& [align, x] : cases) {
        options.align = align;
        EXPECT_NEAR(font->layout("Mitte", options).lines[0].x, x, 0.01f);
    }
}

TEST(Font, BadFilesAndTextAreRefusedQuietly) {
    LogCapture log;
    glimmaro::test::TempDir dir;
    ASSERT_TRUE(write_text(dir.path() / "junk.ttf", "this is no font"));
    EXPECT_FALSE(Font::load(dir.path() / "missing.ttf"));
    EXPECT_FALSE(Font::load(dir.path() / "junk.ttf"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing.ttf"));

    std::unique_ptr<Font> font = Font::load(font_path("Grandstander-Bold.ttf"));
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->add_fallback(dir.path() / "junk.ttf"));
    // A refused fallback leaves the font as it was, with its one face.
    EXPECT_EQ(font->face_count(), 1);
    // Broken UTF-8, characters no face has, absurd sizes.
    LayoutOptions options;
    options.size = 100000;
    // Only getting through matters here; no result is compared. The bytes ff and fe can never
    // occur in valid UTF-8.
    EXPECT_NO_FATAL_FAILURE(font->layout("ok \xff\xfe \U0010FFFD \u2605", options));
    EXPECT_GT(font->measure("x", -5).width, 0.0f);
}

}  // namespace
}  // namespace engine
