#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// A value for one OpenType variation axis, e.g. {"wght", 700}.
struct FontVariation {
    std::string tag;
    float value = 0.0f;
};

// One font file of a fallback chain: its bytes, the variation it is set to
// and, per pixel size, a FreeType face and a HarfBuzz font. Axes the file
// lacks are ignored, so a static bold file takes {"wght", 700} unchanged.
// Main thread only.
class FontFace final {
public:
    // nullptr (and a log line) when FreeType cannot open the bytes.
    static std::unique_ptr<FontFace> load(FT_LibraryRec_* library,
                                          std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                          std::string name, std::vector<FontVariation> variations);
    // The font file read by FreeType as glyphs need it (mapped where the
    // system can), so a large fallback face holds only the parts in use;
    // read whole into memory when FreeType cannot open the path itself.
    static std::unique_ptr<FontFace> open(FT_LibraryRec_* library,
                                          const std::filesystem::path& path,
                                          std::vector<FontVariation> variations);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    bool has_glyph(char32_t codepoint) const;
    bool has_axis(std::string_view tag) const;
    // The design value in force on `tag`, or nothing when the face lacks it.
    bool axis_value(std::string_view tag, float& value) const;

    // FreeType load flags for every glyph of every face: shaping and
    // rasterising must agree so measured advances match the drawn glyphs.
    static std::int32_t load_flags();

    // The face and the shaping font at `size` pixels, made on first use.
    FT_FaceRec_* face_at(int size);
    hb_font_t* hb_font_at(int size);

private:
    struct Sized {
        FT_FaceRec_* face = nullptr;
        hb_font_t* font = nullptr;
    };

    FontFace() = default;
    FT_FaceRec_* open_face();
    Sized& sized(int size);

    FT_LibraryRec_* library_ = nullptr;
    // Null when the face reads its file at `path_`.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::string path_;
    std::string name_;
    std::vector<FontVariation> variations_;
    std::vector<std::pair<std::string, float>> axes_in_force_;
    // Answers coverage questions without touching the sized faces.
    FT_FaceRec_* master_ = nullptr;
    std::map<int, Sized> sizes_;
};

}  // namespace engine
