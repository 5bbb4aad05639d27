#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/image/BackgroundLoader.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// The game's pictures by name: "assets/ki/<name>.png" (or ".jpg") of the
// packaged data folder, the small copy under "assets/ki/vorschau/" when the
// caller asks for it, and files of the user data folder by relative path.
// Textures are held weakly: a picture stays shared while anyone holds it
// and is loaded again after the last holder let go. Background loads decode
// on workers, a few at a time, and upload on the main thread in `poll`.
// Main thread only; uploads need a current GL context.
class TextureCache final {
public:
    using Status = BackgroundLoader::Status;

    // `decoder` is the background loads' (ImageCodec's by default; tests give
    // their own); get() always decodes with ImageCodec.
    explicit TextureCache(int max_background_loads = 2, BackgroundLoader::Decoder decoder = {});

    // The packaged file of a picture name, when it exists; names must be
    // plain lower-case names.
    static std::optional<std::filesystem::path> packaged_file(std::string_view name,
                                                              bool preview = false);
    static bool exists(std::string_view name, bool preview = false) {
        return packaged_file(name, preview).has_value();
    }
    // Width and height from the file's header, without decoding it.
    static std::optional<Vec2> picture_size(std::string_view name, bool preview = false);
    static std::optional<Vec2> file_picture_size(const std::filesystem::path& path);
    // The decoded pixels of a packaged picture (CPU only, no texture).
    static std::optional<Image> read_image(std::string_view name, bool preview = false);

    // Null (with a log line) when missing, unreadable or without GL. A
    // picture still loading in the background is waited for (and read here
    // when that load failed).
    std::shared_ptr<Texture> get(std::string_view name, bool preview = false);
    // A picture of the user data folder, `relative` to it (no "..").
    std::shared_ptr<Texture> get_user(const std::string& relative);

    // --- background loading ----------------------------------------------
    // false when the picture does not exist.
    bool request(std::string_view name, bool preview = false);
    Status status(std::string_view name, bool preview = false);
    // Takes in finished decodes and uploads them, about one full-screen
    // picture's worth a call; call once a frame. An upload is held until the
    // poll after next, so that whoever asked for it finds it with get().
    void poll();
    // A background load whose texture the cache holds once it is uploaded
    // (at once when it is already), so that a screen still to be built finds
    // it ready; held until release_preloaded(). false as request().
    bool preload(std::string_view name, bool preview = false);
    void release_preloaded();
    // Keys ("name", "vorschau/name") of the textures alive now.
    std::vector<std::string> loaded_keys() const;

    // --- pictures made at run time -----------------------------------------
    // Colour stops at offsets 0..1, sorted by the caller; `vertical` runs the
    // gradient from the top row to the bottom one, else left to right.
    using Stops = std::vector<std::pair<float, Color>>;
    static Image linear_gradient_image(const Stops& stops, int width, int height, bool vertical);
    // From the centre (offset 0) to the inscribed circle's edge (offset 1).
    static Image radial_gradient_image(const Stops& stops, int size);
    static std::shared_ptr<Texture> linear_gradient(const Stops& stops, int width, int height,
                                                    bool vertical);
    static std::shared_ptr<Texture> radial_gradient(const Stops& stops, int size);

private:
    static std::string key(std::string_view name, bool preview);
    std::shared_ptr<Texture> remember(const std::string& key, const Image& image,
                                      Texture::Source source = {});
    // Uploads a background load that has ended; null when it failed.
    std::shared_ptr<Texture> take_in(std::map<std::string, std::filesystem::path>::node_type done);

    std::map<std::string, std::weak_ptr<Texture>> textures_;
    BackgroundLoader loader_;
    std::map<std::string, std::filesystem::path> pending_;
    std::map<std::string, Status> results_;
    std::map<std::string, std::shared_ptr<Texture>> preloaded_;
    // Uploads of the last poll and of the one before.
    std::vector<std::shared_ptr<Texture>> fresh_;
    std::vector<std::shared_ptr<Texture>> older_;
};

}  // namespace engine
