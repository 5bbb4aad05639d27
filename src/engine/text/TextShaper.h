#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

class FontFace;

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    // Index of the face in the chain that drew it.
    int face = 0;
    // Index of the first code point of its cluster in the shaped text.
    int cluster = 0;
    float advance = 0.0f;
    float x_offset = 0.0f;
    // Upward, as HarfBuzz gives it.
    float y_offset = 0.0f;
};

// One line of text shaped for display.
struct ShapedText {
    // Visual order, left to right.
    std::vector<ShapedGlyph> glyphs;
    // Per code point, logical order: the advance of the glyphs of the cluster
    // it starts (0 for code points inside a cluster).
    std::vector<float> advances;
    // Per code point: a cluster starts here, so a line may break before it.
    std::vector<bool> cluster_start;
    float width = 0.0f;
    bool rtl = false;
};

// Turns one paragraph (no line breaks) into positioned glyphs: bidi levels
// from FriBidi, runs split where the level, the script or the face of the
// fallback chain that covers the characters changes, each run shaped by
// HarfBuzz, runs reordered for display. Main thread only.
class TextShaper final {
public:
    // Resolves Auto from the first strong character (left to right when none).
    static bool base_is_rtl(std::u32string_view text, TextDirection direction);
    // The first face of the chain that has a glyph for `codepoint`, or -1.
    static int face_for(const std::vector<FontFace*>& chain, char32_t codepoint);
    static ShapedText shape(const std::vector<FontFace*>& chain, std::u32string_view text, int size,
                            bool rtl);
    // The resolved bidi embedding level of each code point of one paragraph.
    static std::vector<int> levels(std::u32string_view text, bool rtl);
    // Display order, left to right, of pieces of one line at these levels:
    // every maximal sequence at or above each odd level reversed, from the
    // highest level down.
    static std::vector<int> display_order(const std::vector<int>& levels);
};

}  // namespace engine
