#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Value.h"

namespace glimmaro {

// The packaged picture tables that species records read: picture sizes,
// drawing scales and the rectangles a creature really covers. Read once per
// run and shared by every species; a content reload keeps them.
class SpeciesPictures final {
public:
    static constexpr const char* kSizesFile = "bildgroessen.json";
    static constexpr const char* kScalesFile = "bild_massstab.json";
    static constexpr const char* kFramesFile = "bildrahmen.json";

    // No folder and empty tables: species built with it have no picture.
    SpeciesPictures() = default;
    // Tables from `content_dir`, pictures looked up in `picture_dir`. A
    // missing table, or one that is not an object, is empty.
    static SpeciesPictures load(const std::filesystem::path& content_dir,
                                const std::filesystem::path& picture_dir);

    // The picture's path when `file_name` (already checked as a safe name)
    // exists in the picture folder.
    std::optional<std::filesystem::path> find(const std::string& file_name) const;

    const std::filesystem::path& picture_dir() const { return picture_dir_; }
    // file name -> [width, height]
    const engine::Value& sizes() const { return sizes_; }
    // file name -> factor on the drawn length
    const engine::Value& scales() const { return scales_; }
    // file name -> [x, y, width, height] in picture pixels
    const engine::Value& frames() const { return frames_; }

private:
    std::filesystem::path picture_dir_;
    engine::Value sizes_ = engine::Value::object();
    engine::Value scales_ = engine::Value::object();
    engine::Value frames_ = engine::Value::object();
};

}  // namespace glimmaro
