#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

struct FT_LibraryRec_;

namespace engine {

struct FontMetrics {
    float ascent = 0.0f;
    // Below the baseline, as a positive number.
    float descent = 0.0f;
    float line_height = 0.0f;
};

struct TextMeasure {
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float line_height = 0.0f;
    int lines = 0;
};

// A font as the interface uses it: a primary face and a chain of fallback
// faces tried in order for characters the earlier faces lack; faces,
// shaping fonts and glyph atlases are kept per pixel size. Measures text
// without drawing, lays it out (bidi, wrapping, ellipsis) into glyph quads
// over its atlases, and rasterises glyphs, plain or outlined, on demand.
// Main thread only.
class Font final {
public:
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;
    static constexpr char32_t kEllipsis = 0x2026;

    // nullptr (and a log line) when the file is missing or no font.
    static std::unique_ptr<Font> load(const std::filesystem::path& path,
                                      std::vector<FontVariation> variations = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Appends a face after the fallbacks the font already has; false (and a
    // log line) when it cannot be loaded.
    bool add_fallback(const std::filesystem::path& path,
                      std::vector<FontVariation> variations = {});
    int face_count() const { return static_cast<int>(faces_.size()); }
    const FontFace& face(int index) const { return *faces_[index]; }
    // The first face of the chain with a glyph for `codepoint`, or -1.
    int face_for(char32_t codepoint) const;

    FontMetrics metrics(int size);
    // Lines split at "\n"; no wrapping. Nothing is rasterised.
    TextMeasure measure(std::string_view text, int size,
                        TextDirection direction = TextDirection::Auto);
    float width(std::string_view text, int size) { return measure(text, size).width; }
    // As layout() would measure it with these options (wrapping included).
    TextMeasure measure(std::string_view text, const LayoutOptions& options);

    // One paragraph shaped, glyphs in display order.
    ShapedText shape(std::string_view text, int size,
                     TextDirection direction = TextDirection::Auto);
    TextLayout layout(std::string_view text, const LayoutOptions& options);
    // Shapes and rasterises the glyphs of `text`, so the first frame that
    // shows them finds them in the atlas.
    void prepare(std::string_view text, int size, int outline = 0);

    // How many texts were shaped and laid out so far (measured or for
    // drawing): what the interface's kept measures are judged by.
    std::uint64_t texts_built() const { return texts_built_; }

    // The atlas of one size; `outline` > 0 is the outlined variant.
    GlyphAtlas& atlas(int size, int outline = 0);
    // The glyph in the atlas of that size and outline, rasterised on first use.
    AtlasGlyph glyph(int size, int outline, int face, std::uint32_t glyph_id);

private:
    Font() = default;
    static int clamp_size(int size);
    std::vector<FontFace*> chain() const;
    TextLayout build(std::string_view text, const LayoutOptions& options, bool rasterise);
    const ShapedText& shaped(std::u32string_view text, int size, bool rtl);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<int, int>, std::unique_ptr<GlyphAtlas>> atlases_;
    // Shaped lines by size, direction and text: the interface measures and
    // lays out the same words again and again (at each width, for each pass).
    struct ShapeKey {
        int size = 0;
        bool rtl = false;
        std::u32string text;
        friend auto operator<=>(const ShapeKey&, const ShapeKey&) = default;
    };
    std::map<ShapeKey, ShapedText> shaped_;
    std::uint64_t texts_built_ = 0;
};

}  // namespace engine
