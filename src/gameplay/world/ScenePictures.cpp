/*
 * Turns a picture name into a packaged PNG file and loads it as an image or a shared texture.
 * Every lookup goes through the same name check and file test, so a refused name looks just like a
 * missing file.
 */
#include "gameplay/world/ScenePictures.h"

#include <map>

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace glimmaro {
namespace {

std::optional<engine::fs::path> path_of(std::string_view name) {
    if (!engine::is_safe_name(name)) {
        return std::nullopt;
    }
    engine::fs::path p = engine::packaged_path("assets/ki") / (std::string(name) + ".png");
    return engine::file_exists(p) ? std::optional<engine::fs::path>(p) : std::nullopt;
}

}  // namespace

bool ScenePictures::exists(std::string_view name) {
    return path_of(name).has_value();
}

std::optional<engine::Image> ScenePictures::image(std::string_view name) {
    std::optional<engine::fs::path> p = path_of(name);
    if (!p) {
        return std::nullopt;
    }
    return engine::ImageCodec::load_file(*p);
}

std::shared_ptr<engine::Texture> ScenePictures::texture(std::string_view name,
                                                        std::optional<engine::Image> decoded) {
    // The platform's weak resource cache: a picture lives while someone shows it.
    static std::map<std::string, std::weak_ptr<engine::Texture>, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) {
        // An entry can outlive its texture; when the lock fails, the picture is loaded again and
        // the entry replaced below. Failed loads are not stored, so the next call tries again.
        if (auto held = it->second.lock()) {
            return held;
        }
    }
    std::optional<engine::Image> img = decoded ? std::move(decoded) : image(name);
    if (!img || img->empty()) {
        return nullptr;
    }
    std::shared_ptr<engine::Texture> tex = engine::Texture::from_image(*img);
    if (tex) {
        // The source captures its own copy of the name, because the caller's string_view may be
        // gone when it runs.
        tex->set_source([n = std::string(name)] { return image(n); });
        cache[std::string(name)] = tex;
    }
    return tex;
}

}  // namespace glimmaro
