/*
 * Turns one paragraph of code points into glyphs that can be drawn from left to right. Each code
 * point gets a script, a face index and a bidi level in three parallel arrays as long as the text,
 * and a new run starts wherever one of the three changes. The runs are put in display order before
 * they are shaped, because shape_run appends its glyphs to the shared ShapedText and adds to its
 * width as it goes. Advances and cluster starts are written by logical index instead, so the order
 * of the runs does not affect them.
 */
#include "engine/text/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "engine/text/FontFace.h"

namespace engine {

namespace {

// A half-open range [begin, end) of code points in logical order that can be shaped in one call.
// An odd level means right to left, and `face` is an index into the chain. split_runs fills it by
// position, so the order of the fields matters.
struct Run {
    int begin = 0;
    int end = 0;
    int level = 0;
    int face = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

bool is_neutral_script(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

// Marks, joiners and variation selectors belong to the character before
// them and must be shaped with it.
bool sticks_to_previous(char32_t cp) {
    // The joiners U+200C and U+200D are format characters, not marks, so the category test below
    // would miss them.
    if (cp == 0x200c || cp == 0x200d || (cp >= 0xfe00 && cp <= 0xfe0f) ||
        (cp >= 0xe0100 && cp <= 0xe01ef)) {
        return true;
    }
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            return false;
    }
}

// Gives neutral characters the script of the last real one before them, so that punctuation does
// not cut a run. In "(a) " followed by a Cyrillic letter, the bracket, the "a", the closing
// bracket and the space all become Latin and only the last letter is Cyrillic. Text without a real
// script stays HB_SCRIPT_COMMON throughout.
std::vector<hb_script_t> resolve_scripts(std::u32string_view text) {
    hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t s = hb_unicode_script(funcs, text[i]);
        if (!is_neutral_script(s)) {
            last = s;
        }
        scripts[i] = last;
    }
    // Neutral characters before the first real script take that script.
    const auto first = std::find_if(scripts.begin(), scripts.end(),
                                    [](hb_script_t s) { return !is_neutral_script(s); });
    if (first != scripts.end()) {
        std::fill(scripts.begin(), first, *first);
    }
    return scripts;
}

// Picks a face for each code point from left to right, looking back at the choice just made. The
// chain must not be empty, since index 0 is the last resort; shape() checks that first.
std::vector<int> resolve_faces(const std::vector<FontFace*>& chain, std::u32string_view text) {
    hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    std::vector<int> faces(text.size(), 0);
    // The face of the last letter of a real script: the text around.
    int text_face = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        if (i > 0 && sticks_to_previous(cp)) {
            // Copied even if that face lacks the mark: another face would start a new run and part
            // the mark from its base.
            faces[i] = faces[i - 1];
            continue;
        }
        const bool neutral = is_neutral_script(hb_unicode_script(funcs, cp));
        // Spaces, digits and punctuation stay in the face of the text around
        // them when it has them, so a run is not split at every space; after a
        // symbol from a later face they go back to the first face that has them.
        if (i > 0 && neutral && faces[i - 1] == text_face && chain[faces[i - 1]]->has_glyph(cp)) {
            faces[i] = faces[i - 1];
            continue;
        }
        const int face = TextShaper::face_for(chain, cp);
        // A character that no face covers joins the face before it, or face 0 at the start, so the
        // index is valid for the chain.
        faces[i] = face >= 0 ? face : (i > 0 ? faces[i - 1] : 0);
        if (!neutral)
            text_face = faces[i];
    }
    return faces;
}

// The three arrays must have the same length; only that of `levels` is checked against.
std::vector<Run> split_runs(const std::vector<int>& levels, const std::vector<hb_script_t>& scripts,
                            const std::vector<int>& faces) {
    std::vector<Run> runs;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (runs.empty() || runs.back().level != levels[i] || runs.back().script != scripts[i] ||
            runs.back().face != faces[i]) {
            // Starts empty; the line after the test extends it to take in code point i.
            runs.push_back(Run{i, i, levels[i], faces[i], scripts[i]});
        }
        runs.back().end = i + 1;
    }
    return runs;
}

// The runs of a line in display order.
void reorder_for_display(std::vector<Run>& runs) {
    std::vector<int> levels;
    levels.reserve(runs.size());
    for (const Run& run : runs) {
        levels.push_back(run.level);
    }
    std::vector<Run> logical = std::move(runs);
    // A moved-from vector is valid but its content is unspecified, so it is cleared before being
    // filled again.
    runs.clear();
    for (const int i : TextShaper::display_order(levels)) {
        runs.push_back(logical[static_cast<std::size_t>(i)]);
    }
}

void shape_run(FontFace& face, int face_index, std::u32string_view text, const Run& run, int size,
               ShapedText& out) {
    hb_font_t* font = face.hb_font_at(size);
    if (!font) {
        // The run then adds no glyphs, and its code points keep an advance of 0 and no cluster
        // start.
        return;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text goes in, with the run as the item to shape. HarfBuzz can then see the
    // characters around the run, which matters for joined scripts such as Arabic, and cluster
    // values are indexes into the full text rather than into the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(run.begin),
                        run.end - run.begin);
    // For right to left HarfBuzz returns the glyphs already in visual order, so they are appended
    // as they come.
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (!is_neutral_script(run.script)) {
        hb_buffer_set_script(buffer, run.script);
    }
    // Fills in only what is still unset: the language, and the script if the run had no real one.
    // The direction set above stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.glyph = infos[i].codepoint;
        glyph.face = face_index;
        glyph.cluster = static_cast<int>(infos[i].cluster);
        // hb-ft fonts work in 26.6 fixed point.
        glyph.advance = positions[i].x_advance / 64.0f;
        glyph.x_offset = positions[i].x_offset / 64.0f;
        glyph.y_offset = positions[i].y_offset / 64.0f;
        out.glyphs.push_back(glyph);
        if (glyph.cluster >= 0 && glyph.cluster < static_cast<int>(text.size())) {
            // Added up rather than assigned, since one cluster may yield several glyphs. A base of
            // 704 units and a mark of 0 give 11 + 0 = 11 at the cluster's first code point.
            out.advances[glyph.cluster] += glyph.advance;
            out.cluster_start[glyph.cluster] = true;
        }
        out.width += glyph.advance;
    }
    // `infos` and `positions` point into the buffer, so it is released only after the loop.
    hb_buffer_destroy(buffer);
}

}  // namespace

bool TextShaper::base_is_rtl(std::u32string_view text, TextDirection direction) {
    if (direction != TextDirection::Auto) {
        return direction == TextDirection::Rtl;
    }
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(n);
    fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), n, types.data());
    // Without a strong character FriBidi reports a neutral direction, which is not FRIBIDI_PAR_RTL
    // and so gives false.
    return fribidi_get_par_direction(types.data(), n) == FRIBIDI_PAR_RTL;
}

int TextShaper::face_for(const std::vector<FontFace*>& chain, char32_t codepoint) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]->has_glyph(codepoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> TextShaper::levels(std::u32string_view text, bool rtl) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> resolved(n);
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType base = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Filled with the base level first, so that if FriBidi fails (returns 0) the whole paragraph
    // still has one usable direction.
    std::vector<int> out(text.size(), rtl ? 1 : 0);
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                            resolved.data()) != 0) {
        std::copy(resolved.begin(), resolved.end(), out.begin());
    }
    return out;
}

// Returns the logical index for each display position. Levels {0,1,2,2,1,0} become 0,1,3,2,4,5
// after the pass for level 2 and 0,4,2,3,1,5 after the pass for level 1: the inner pair is
// reversed twice and so reads forwards again.
std::vector<int> TextShaper::display_order(const std::vector<int>& levels) {
    std::vector<int> order(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    int highest = 0;
    // Stands for "no odd level". It is above any level FriBidi gives, so purely left-to-right text
    // skips the loop below.
    int lowest_odd = 255;
    for (const int level : levels) {
        highest = std::max(highest, level);
        if (level % 2 == 1) {
            lowest_odd = std::min(lowest_odd, level);
        }
    }
    for (int level = highest; level >= lowest_odd && level > 0; --level) {
        for (std::size_t i = 0; i < order.size();) {
            // `levels` stays in logical order while `order` is being permuted, so each lookup goes
            // through `order`.
            if (levels[static_cast<std::size_t>(order[i])] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && levels[static_cast<std::size_t>(order[j])] >= level) {
                ++j;
            }
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

ShapedText TextShaper::shape(const std::vector<FontFace*>& chain, std::u32string_view text,
                             int size, bool rtl) {
    ShapedText out;
    out.rtl = rtl;
    // Sized before the early return, so callers can index both arrays by code point even when the
    // chain is empty.
    out.advances.assign(text.size(), 0.0f);
    out.cluster_start.assign(text.size(), false);
    if (text.empty() || chain.empty()) {
        return out;
    }
    const std::vector<hb_script_t> scripts = resolve_scripts(text);
    std::vector<Run> runs = split_runs(levels(text, rtl), scripts, resolve_faces(chain, text));
    reorder_for_display(runs);
    for (const Run& run : runs) {
        shape_run(*chain[run.face], run.face, text, run, size, out);
    }
    return out;
}

}  // namespace engine
