/*
 * Turns UTF-8 text into measured or drawable layouts with FreeType. A Font holds a chain of faces,
 * the first from load() and the rest fallbacks; shaped() keeps shaping results by size, direction
 * and text, and glyph() keeps bitmaps in one atlas per size and outline. build() joins them: it
 * splits the text into lines, shapes, cuts and places them, and rasterises only when asked.
 * measure(), layout() and prepare() all go through it, so measured and drawn text break alike.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Tolerance in pixels for sums of float advances, so that rounding does not cut a line that just
// fits.
constexpr float kSlack = 0.01f;

// Copies a FreeType bitmap into tight, top-down rows of one byte per pixel. An empty bitmap, such
// as a space's, still gets an entry, with no size.
AtlasGlyph store_bitmap(GlyphAtlas& atlas, GlyphAtlas::Key key, const FT_Bitmap& bitmap, int left,
                        int top) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width <= 0 || height <= 0 || !bitmap.buffer) {
        return atlas.insert(key, 0, 0, 0, nullptr, left, top);
    }
    // FreeType may store rows bottom-up (negative pitch) or one bit per pixel.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // With a negative pitch the buffer starts at the bottom row: of three rows, row 0 reads
        // the third in memory.
        const unsigned char* src = bitmap.pitch >= 0
                                       ? bitmap.buffer + row * bitmap.pitch
                                       : bitmap.buffer + (height - 1 - row) * -bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t value = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                value = src[x];
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                value = (src[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            }
            coverage[static_cast<std::size_t>(row) * width + x] = value;
        }
    }
    return atlas.insert(key, width, height, width, coverage.data(), left, top);
}

// `begin` and `end` index the whole text, not the paragraph. An ellipsis appears in `shaped` only.
struct PlannedLine {
    int begin = 0;
    int end = 0;
    bool rtl = false;
    // Code points of the source kept before the ellipsis; -1 when not cut.
    int kept = -1;
    ShapedText shaped;
};

// Longest start of `text`, ending at a cluster boundary and without its
// trailing spaces, whose width fits `room`.
int fitting_prefix(std::u32string_view text, const ShapedText& shaped, float room) {
    // Widths are compared only at cluster boundaries, since a cut inside one would split a
    // combined character. Advances 10, 10, 5 (a space) and 10 in a room of 26 first keep three
    // code points; the fourth makes 35 and stops the walk, and the trim leaves two. An ellipsis
    // wider than the line makes the room negative, and then no letter is kept.
    int keep = 0;
    float width = 0.0f;
    float width_without_spaces = 0.0f;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        width += shaped.advances[i];
        if (!LineBreaker::is_space(text[i])) {
            width_without_spaces = width;
        }
        const bool boundary = i + 1 == n || shaped.cluster_start[i + 1];
        if (!boundary) {
            continue;
        }
        if (width_without_spaces > room + kSlack) {
            break;
        }
        keep = i + 1;
    }
    return LineBreaker::trim_end(text, 0, keep);
}

}  // namespace

std::unique_ptr<Font> Font::load(const std::filesystem::path& path,
                                 std::vector<FontVariation> variations) {
    std::unique_ptr<Font> font(new Font());
    if (FT_Init_FreeType(&font->library_) != 0) {
        log_error("font: FreeType did not start");
        // Nulled so that the destructor, which runs on this return, does not close a library that
        // never started.
        font->library_ = nullptr;
        return nullptr;
    }
    std::unique_ptr<FontFace> face = FontFace::open(font->library_, path, std::move(variations));
    if (!face) {
        return nullptr;
    }
    font->faces_.push_back(std::move(face));
    return font;
}

Font::~Font() {
    // Atlases and faces go before the library that made the faces.
    atlases_.clear();
    faces_.clear();
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

bool Font::add_fallback(const std::filesystem::path& path, std::vector<FontVariation> variations) {
    std::unique_ptr<FontFace> face = FontFace::open(library_, path, std::move(variations));
    if (!face) {
        return false;
    }
    // Appending leaves earlier face indices as they were, so glyphs already in the atlases keep
    // valid keys and only the shapes are cleared.
    faces_.push_back(std::move(face));
    // Characters may now come from the new face.
    shaped_.clear();
    return true;
}

int Font::face_for(char32_t codepoint) const {
    return TextShaper::face_for(chain(), codepoint);
}

int Font::clamp_size(int size) {
    return std::clamp(size, kMinSize, kMaxSize);
}

std::vector<FontFace*> Font::chain() const {
    std::vector<FontFace*> out;
    out.reserve(faces_.size());
    for (const auto& face : faces_) {
        out.push_back(face.get());
    }
    return out;
}

FontMetrics Font::metrics(int size) {
    FontMetrics m;
    FT_Face face = faces_.front()->face_at(clamp_size(size));
    if (!face) {
        return m;
    }
    // FreeType gives these in 1/64 pixel, with the descender negative below the baseline: -320
    // becomes a descent of 5.
    m.ascent = face->size->metrics.ascender / 64.0f;
    m.descent = -face->size->metrics.descender / 64.0f;
    m.line_height = face->size->metrics.height / 64.0f;
    return m;
}

TextMeasure Font::measure(std::string_view text, int size, TextDirection direction) {
    LayoutOptions options;
    options.size = size;
    options.direction = direction;
    return measure(text, options);
}

TextMeasure Font::measure(std::string_view text, const LayoutOptions& options) {
    const TextLayout layout = build(text, options, false);
    TextMeasure m;
    m.width = layout.width;
    m.height = layout.height;
    m.ascent = layout.ascent;
    m.descent = layout.descent;
    m.line_height = layout.line_height;
    m.lines = static_cast<int>(layout.lines.size());
    return m;
}

// Shapes the text as one run with one base direction, without splitting at line breaks, and
// returns a copy independent of the cache.
ShapedText Font::shape(std::string_view text, int size, TextDirection direction) {
    const std::u32string codepoints = Utf8::decode(text);
    return shaped(codepoints, clamp_size(size), TextShaper::base_is_rtl(codepoints, direction));
}

// The reference points into shaped_ and lasts until the cache is cleared, by a later call that
// finds it full or by add_fallback(). Copy the result to keep it across another call.
const ShapedText& Font::shaped(std::u32string_view text, int size, bool rtl) {
    // Enough for every text of a few screens; past it the kept shapes start over.
    constexpr std::size_t kKept = 4096;
    ShapeKey key{size, rtl, std::u32string(text)};
    if (auto it = shaped_.find(key); it != shaped_.end()) {
        return it->second;
    }
    if (shaped_.size() >= kKept) {
        shaped_.clear();
    }
    ShapedText shaped = TextShaper::shape(chain(), text, size, rtl);
    return shaped_.emplace(std::move(key), std::move(shaped)).first->second;
}

TextLayout Font::layout(std::string_view text, const LayoutOptions& options) {
    return build(text, options, true);
}

void Font::prepare(std::string_view text, int size, int outline) {
    LayoutOptions options;
    options.size = size;
    options.outline = outline;
    build(text, options, true);
}

// Layouts keep the atlas's address; the unique_ptr keeps it fixed while more atlases are added. It
// ends with the font.
GlyphAtlas& Font::atlas(int size, int outline) {
    const auto key = std::make_pair(clamp_size(size), std::max(0, outline));
    std::unique_ptr<GlyphAtlas>& slot = atlases_[key];
    if (!slot) {
        slot = std::make_unique<GlyphAtlas>();
    }
    return *slot;
}

// Rasterises a glyph the first time it is wanted and finds it in the atlas afterwards. A glyph
// that cannot be loaded or drawn is inserted under its key as well, as an entry without size.
AtlasGlyph Font::glyph(int size, int outline, int face_index, std::uint32_t glyph_id) {
    size = clamp_size(size);
    outline = std::max(0, outline);
    GlyphAtlas& target = atlas(size, outline);
    const GlyphAtlas::Key key{face_index, glyph_id};
    if (std::optional<AtlasGlyph> known = target.find(key)) {
        return *known;
    }
    FT_Face face =
        face_index >= 0 && face_index < face_count() ? faces_[face_index]->face_at(size) : nullptr;
    if (!face || FT_Load_Glyph(face, glyph_id, FontFace::load_flags()) != 0) {
        return target.insert(key, 0, 0, 0, nullptr, 0, 0);
    }
    FT_GlyphSlot slot = face->glyph;
    // A bitmap glyph has no contour to stroke, so even with an outline it is stored unchanged, in
    // the outline's atlas.
    if (outline == 0 || slot->format != FT_GLYPH_FORMAT_OUTLINE) {
        if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            return target.insert(key, 0, 0, 0, nullptr, 0, 0);
        }
        return store_bitmap(target, key, slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    }

    // The outline variant: the glyph grown by `outline` pixels all round.
    FT_Glyph stroked = nullptr;
    FT_Stroker stroker = nullptr;
    AtlasGlyph result;
    if (FT_Get_Glyph(slot, &stroked) == 0 && FT_Stroker_New(library_, &stroker) == 0) {
        // The radius is in 1/64 pixel: an outline of 2 sets 128.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Each call replaces `stroked` and destroys the glyph it was given, so one pointer is left
        // to free whichever step fails. The `false` picks the outer border.
        if (FT_Glyph_StrokeBorder(&stroked, stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(stroked);
            result = store_bitmap(target, key, bitmap->bitmap, bitmap->left, bitmap->top);
        } else {
            result = target.insert(key, 0, 0, 0, nullptr, 0, 0);
        }
    } else {
        result = target.insert(key, 0, 0, 0, nullptr, 0, 0);
    }
    if (stroker) {
        FT_Stroker_Done(stroker);
    }
    if (stroked) {
        FT_Done_Glyph(stroked);
    }
    return result;
}

TextLayout Font::build(std::string_view text, const LayoutOptions& options, bool rasterise) {
    ++texts_built_;
    const int size = clamp_size(options.size);
    const int outline = std::max(0, options.outline);
    // Zero or less means no limit: no wrapping, no ellipsis, and the widest line serves as the
    // box.
    const float max_width = std::max(0.0f, options.max_width);
    std::vector<int> offsets;
    // `offsets` leads from a code point index back to a position in `text`. It is also read at
    // index n, for a line that reaches the end, so it needs one entry more than there are code
    // points.
    const std::u32string codepoints = Utf8::decode(text, &offsets);
    const std::u32string_view all(codepoints);
    const FontMetrics m = metrics(size);

    TextLayout out;
    out.ascent = m.ascent;
    out.descent = m.descent;
    out.line_height = m.line_height;
    if (rasterise) {
        out.atlas = &atlas(size, 0);
        out.outline_atlas = outline > 0 ? &atlas(size, outline) : nullptr;
    }

    // Paragraphs at "\n" (a "\r" before it is dropped), broken into lines.
    std::vector<PlannedLine> lines;
    const int n = static_cast<int>(codepoints.size());
    // A final newline brings one more round, so "a\n" gives two lines, the second empty, and an
    // empty text gives one.
    for (int p = 0;;) {
        int q = p;
        while (q < n && codepoints[q] != U'\n') {
            ++q;
        }
        const int end = q > p && codepoints[q - 1] == U'\r' ? q - 1 : q;
        const std::u32string_view paragraph = all.substr(p, end - p);
        // Decided once per paragraph, so its wrapped lines share one direction whatever each
        // holds.
        const bool rtl = TextShaper::base_is_rtl(paragraph, options.direction);
        if (options.wrap && max_width > 0.0f && !paragraph.empty()) {
            const ShapedText& whole = shaped(paragraph, size, rtl);
            for (const LineBreaker::Range& r : LineBreaker::break_lines(
                     paragraph, whole.advances, whole.cluster_start, max_width)) {
                lines.push_back(PlannedLine{p + r.begin, p + r.end, rtl, -1, {}});
            }
        } else {
            lines.push_back(PlannedLine{p, end, rtl, -1, {}});
        }
        if (q >= n) {
            break;
        }
        p = q + 1;
    }
    const bool dropped =
        options.max_lines > 0 && static_cast<int>(lines.size()) > options.max_lines;
    if (dropped) {
        lines.resize(options.max_lines);
        out.truncated = true;
    }

    float widest = 0.0f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        PlannedLine& line = lines[li];
        const std::u32string_view source = all.substr(line.begin, line.end - line.begin);
        // Each line is shaped again by itself, since letters at a break may take other forms or
        // spacing than inside the paragraph. It is copied because the calls below may clear the
        // cache.
        line.shaped = shaped(source, size, line.rtl);
        // The last kept line gets its ellipsis even when it fits, to show that text was dropped.
        const bool more_follows = dropped && li + 1 == lines.size();
        if (options.ellipsis && max_width > 0.0f &&
            (more_follows || line.shaped.width > max_width + kSlack)) {
            const std::u32string mark(1, kEllipsis);
            const float mark_width = shaped(mark, size, line.rtl).width;
            line.kept = fitting_prefix(source, line.shaped, max_width - mark_width);
            std::u32string cut(source.substr(0, line.kept));
            cut.push_back(kEllipsis);
            line.shaped = shaped(cut, size, line.rtl);
            out.truncated = true;
        }
        widest = std::max(widest, line.shaped.width);
    }

    const float box = max_width > 0.0f ? max_width : widest;
    out.width = widest;
    const float pitch = m.line_height + options.line_spacing;
    // Spacing goes only between lines: three lines of height 20 with spacing 4 make 20 + 2 * 24 =
    // 68.
    out.height = lines.empty() ? 0.0f : m.line_height + pitch * (lines.size() - 1);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const PlannedLine& line = lines[li];
        LayoutLine placed;
        // Counted from the first line's baseline at 0, so glyph parts above that baseline have a
        // negative y.
        placed.baseline = pitch * li;
        placed.width = line.shaped.width;
        placed.rtl = line.rtl;
        placed.text_begin = offsets[line.begin];
        placed.text_end = offsets[line.kept >= 0 ? line.begin + line.kept : line.end];
        TextAlign align = options.align;
        if (align == TextAlign::Start) {
            align = line.rtl ? TextAlign::Right : TextAlign::Left;
        } else if (align == TextAlign::End) {
            align = line.rtl ? TextAlign::Left : TextAlign::Right;
        }
        // In a box of 200, a line of 120 starts at 40 when centred and at 80 when right-aligned.
        if (align == TextAlign::Center) {
            placed.x = (box - placed.width) / 2.0f;
        } else if (align == TextAlign::Right) {
            placed.x = box - placed.width;
        }
        out.lines.push_back(placed);
        if (!rasterise) {
            continue;
        }
        float pen = placed.x;
        for (const ShapedGlyph& g : line.shaped.glyphs) {
            // Clusters count from the line's start. The ellipsis stands at index `kept`, so it
            // maps to the first source position cut away.
            const int source_index =
                line.begin + (line.kept >= 0 ? std::min(g.cluster, line.kept) : g.cluster);
            const int text_offset = offsets[std::min(source_index, n)];
            auto quad_of = [&](const AtlasGlyph& a) {
                GlyphQuad quad;
                quad.page = a.page;
                quad.src_x = a.x;
                quad.src_y = a.y;
                quad.src_w = a.width;
                quad.src_h = a.height;
                quad.x = pen + g.x_offset + a.left;
                // y runs downwards, while y_offset and top run up from the baseline: baseline 24
                // and top 15 give 9.
                quad.y = placed.baseline - g.y_offset - a.top;
                quad.w = static_cast<float>(a.width);
                quad.h = static_cast<float>(a.height);
                quad.face = g.face;
                quad.glyph = g.glyph;
                quad.text_offset = text_offset;
                return quad;
            };
            const AtlasGlyph fill = glyph(size, 0, g.face, g.glyph);
            if (!fill.blank()) {
                out.glyphs.push_back(quad_of(fill));
                if (outline > 0) {
                    // Added only together with a fill, so both lists match index for index.
                    out.outline_glyphs.push_back(quad_of(glyph(size, outline, g.face, g.glyph)));
                }
            }
            // Blank glyphs advance the pen too, which gives spaces their room. quad_of reads `pen`
            // by reference, so this step comes last.
            pen += g.advance;
        }
    }
    return out;
}

}  // namespace engine
