/*
 * Reads three JSON tables up front and later resolves picture names to paths in one folder. The
 * tables stay as loaded, while find() asks the disk on each call.
 */
#include "content/SpeciesPictures.h"

#include "engine/io/Files.h"

namespace glimmaro {

namespace {

engine::Value read_table(const std::filesystem::path& path) {
    const auto text = engine::read_text(path);
    // An unreadable file and broken JSON both end as an empty object, so lookups need no separate
    // error path.
    const auto parsed = text ? engine::parse_json(*text) : std::nullopt;
    return parsed && parsed->is_object() ? *parsed : engine::Value::object();
}

}  // namespace

SpeciesPictures SpeciesPictures::load(const std::filesystem::path& content_dir,
                                      const std::filesystem::path& picture_dir) {
    SpeciesPictures pictures;
    pictures.picture_dir_ = picture_dir;
    pictures.sizes_ = read_table(content_dir / kSizesFile);
    pictures.scales_ = read_table(content_dir / kScalesFile);
    pictures.frames_ = read_table(content_dir / kFramesFile);
    return pictures;
}

std::optional<std::filesystem::path> SpeciesPictures::find(const std::string& file_name) const {
    // Without this, a default-built object would look for the bare name in the working directory.
    if (picture_dir_.empty())
        return std::nullopt;
    auto path = picture_dir_ / file_name;
    if (!engine::file_exists(path))
        return std::nullopt;
    return path;
}

}  // namespace glimmaro
