/*
 * Opens a font through FreeType, from a path or from bytes in memory, and keeps one FreeType face
 * with its HarfBuzz font per pixel size. Both factories create a master face with the same routine
 * that later creates the sized faces, so each carries the same variation coordinates. Coverage
 * questions go to the master, while shaping and rasterising use the sized pairs. The FreeType
 * library must outlive these objects, because destroying one still calls into it.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <fstream>

#include "engine/io/Log.h"

namespace engine {

namespace {

// Unpacks a tag from its highest byte down: 0x77676874 becomes "wght", the form in which callers
// name axes.
std::string tag_text(FT_ULong tag) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        text[i] = static_cast<char>((tag >> (24 - 8 * i)) & 0xff);
    }
    return text;
}

// One block read, not a byte-wise stream: font files run to megabytes.
std::shared_ptr<const std::vector<std::uint8_t>> read_font_file(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // A failed size query yields an empty buffer, so it ends in the same warning and nullptr as an
    // empty file.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(ec ? 0 : size);
    if (!in || bytes->empty() ||
        !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
        log_warning("font: cannot read " + path.string());
        return nullptr;
    }
    return bytes;
}

}  // namespace

// Light hinting keeps horizontal metrics unhinted, so advances scale evenly.
std::int32_t FontFace::load_flags() {
    return FT_LOAD_TARGET_LIGHT;
}

std::unique_ptr<FontFace> FontFace::load(FT_LibraryRec_* library,
                                         std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                         std::string name, std::vector<FontVariation> variations) {
    std::unique_ptr<FontFace> face(new FontFace());
    face->library_ = library;
    // FreeType does not copy memory it opens a face from, so the bytes must be held here before
    // open_face() runs and for as long as any face made from them.
    face->bytes_ = std::move(bytes);
    face->name_ = std::move(name);
    face->variations_ = std::move(variations);
    face->master_ = face->open_face();
    if (!face->master_) {
        log_warning("font: cannot open " + face->name_);
        return nullptr;
    }
    return face;
}

std::unique_ptr<FontFace> FontFace::open(FT_LibraryRec_* library, const std::filesystem::path& path,
                                         std::vector<FontVariation> variations) {
    std::unique_ptr<FontFace> face(new FontFace());
    face->library_ = library;
    face->path_ = path.string();
    face->name_ = face->path_;
    // Copied, not moved: the fallback below still needs the variations when FreeType cannot open
    // the path.
    face->variations_ = variations;
    face->master_ = face->open_face();
    if (face->master_) {
        return face;
    }
    auto bytes = read_font_file(path);
    return bytes ? load(library, std::move(bytes), path.string(), std::move(variations)) : nullptr;
}

FontFace::~FontFace() {
    // Members are destroyed only after this body, so the font bytes are still there while the
    // faces close. HarfBuzz holds its own reference to each sized face, hence both releases.
    for (auto& [size, sized] : sizes_) {
        hb_font_destroy(sized.font);
        FT_Done_Face(sized.face);
    }
    if (master_) {
        FT_Done_Face(master_);
    }
}

// Makes a new, independent face on every call; the caller owns it. With bytes_ set the face reads
// from memory, otherwise from path_. Returns null when FreeType refuses the source.
FT_FaceRec_* FontFace::open_face() {
    FT_Face face = nullptr;
    if (!bytes_) {
        if (path_.empty() || FT_New_Face(library_, path_.c_str(), 0, &face) != 0) {
            return nullptr;
        }
    } else if (bytes_->empty() ||
               FT_New_Memory_Face(library_, bytes_->data(), static_cast<FT_Long>(bytes_->size()), 0,
                                  &face) != 0) {
        return nullptr;
    }
    if (!FT_HAS_MULTIPLE_MASTERS(face) || variations_.empty()) {
        return face;
    }
    FT_MM_Var* mm = nullptr;
    if (FT_Get_MM_Var(face, &mm) != 0) {
        return face;
    }
    std::vector<FT_Fixed> coords(mm->num_axis);
    // This runs again for each new size; without the clear, the axis list would gain duplicates
    // each time.
    axes_in_force_.clear();
    for (FT_UInt i = 0; i < mm->num_axis; ++i) {
        const FT_Var_Axis& axis = mm->axis[i];
        // Axes nobody asked for stay at their default. Values are 16.16 fixed point, so 700
        // becomes 45875200, and a request for 1000 on an axis ending at 900 is held at 900. If a
        // tag is given twice, the later entry wins.
        coords[i] = axis.def;
        const std::string tag = tag_text(axis.tag);
        for (const FontVariation& v : variations_) {
            if (v.tag == tag) {
                coords[i] = std::clamp(static_cast<FT_Fixed>(v.value * 65536.0f), axis.minimum,
                                       axis.maximum);
            }
        }
        // Records the clamped value, not the requested one.
        axes_in_force_.emplace_back(tag, coords[i] / 65536.0f);
    }
    FT_Set_Var_Design_Coordinates(face, mm->num_axis, coords.data());
    FT_Done_MM_Var(library_, mm);
    return face;
}

bool FontFace::has_glyph(char32_t codepoint) const {
    // Glyph index 0 is the missing-glyph entry, so it means the character is not covered.
    return FT_Get_Char_Index(master_, codepoint) != 0;
}

bool FontFace::has_axis(std::string_view tag) const {
    float unused = 0.0f;
    return axis_value(tag, unused);
}

bool FontFace::axis_value(std::string_view tag, float& value) const {
    for (const auto& [axis, v] : axes_in_force_) {
        if (axis == tag) {
            value = v;
            return true;
        }
    }
    return false;
}

// The returned reference stays valid as other sizes are added, since map nodes do not move. A
// failed open is stored too, as two null pointers, so later calls for that size return nulls
// without trying again.
FontFace::Sized& FontFace::sized(int size) {
    auto it = sizes_.find(size);
    if (it != sizes_.end()) {
        return it->second;
    }
    Sized sized;
    sized.face = open_face();
    if (sized.face) {
        // Must come before the HarfBuzz font is made, which takes its scale from the face's
        // current size. A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(sized.face, 0, static_cast<FT_UInt>(size));
        sized.font = hb_ft_font_create_referenced(sized.face);
        hb_ft_font_set_load_flags(sized.font, load_flags());
        // Picks up the variation coordinates set on the FreeType face.
        hb_ft_font_changed(sized.font);
    }
    return sizes_.emplace(size, sized).first->second;
}

FT_FaceRec_* FontFace::face_at(int size) {
    return sized(size).face;
}

hb_font_t* FontFace::hb_font_at(int size) {
    return sized(size).font;
}

}  // namespace engine
