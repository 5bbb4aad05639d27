/*
 * Finds pictures by name, decodes them and shares one texture per key for as long as somebody
 * holds it. get() takes a living texture, waits for a pending background load, or decodes on the
 * spot. request() queues the file in the loader and notes it in pending_; poll() or get() then
 * moves the finished entry through take_in(), which uploads it and records the outcome for
 * status(). poll() also ends the short hold on earlier uploads. The gradient functions stand apart
 * and never touch the cached textures.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

constexpr std::array<const char*, 2> kSuffixes{".png", ".jpg"};

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

Pixel pixel(const Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Beyond either end the nearest stop's colour holds. Two stops at one offset make a hard edge:
// with A and B both at 0.5, t = 0.5 still returns A, while a t just above starts from B. The stops
// must be sorted, since the first one at or past t ends the search.
Color sample(const TextureCache::Stops& stops, float t) {
    if (stops.empty()) {
        return Color{};
    }
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            float span = stops[i].first - stops[i - 1].first;
            float k = span > 0 ? (t - stops[i - 1].first) / span : 1.0f;
            return stops[i - 1].second.lerp(stops[i].second, k);
        }
    }
    return stops.back().second;
}

// Big-endian numbers from a header.
unsigned be16(const std::vector<unsigned char>& b, size_t at) {
    return (static_cast<unsigned>(b[at]) << 8) | b[at + 1];
}
unsigned be32(const std::vector<unsigned char>& b, size_t at) {
    return (be16(b, at) << 16) | be16(b, at + 2);
}

// The caller has already read 24 bytes, so the walk first goes back to just after the two-byte
// start marker.
std::optional<Vec2> jpeg_size(std::ifstream& in) {
    // Walks the markers up to the first start-of-frame.
    in.seekg(2);
    std::vector<unsigned char> seg(9);
    for (int guard = 0; guard < 1000 && in; ++guard) {
        unsigned char m[4];
        if (!in.read(reinterpret_cast<char*>(m), 4) || m[0] != 0xFF) {
            return std::nullopt;
        }
        unsigned len = (static_cast<unsigned>(m[2]) << 8) | m[3];
        // 0xC4, 0xC8 and 0xCC lie in the same range but start no frame, so they are skipped like
        // other segments.
        bool frame = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
        if (frame) {
            if (!in.read(reinterpret_cast<char*>(seg.data()), 5)) {
                return std::nullopt;
            }
            // A precision byte comes first, then height before width: 08 04 38 07 80 gives 1920 by
            // 1080.
            return Vec2{static_cast<double>(be16(seg, 3)), static_cast<double>(be16(seg, 1))};
        }
        // The length counts its own two bytes; with a smaller one, len - 2 would wrap round to a
        // huge unsigned skip.
        if (len < 2) {
            return std::nullopt;
        }
        in.seekg(len - 2, std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace

TextureCache::TextureCache(int max_background_loads, BackgroundLoader::Decoder decoder)
    : loader_(max_background_loads, std::move(decoder)) {}

std::string TextureCache::key(std::string_view name, bool preview) {
    return (preview ? "vorschau/" : "") + std::string(name);
}

std::optional<std::filesystem::path> TextureCache::packaged_file(std::string_view name,
                                                                 bool preview) {
    if (!is_safe_name(name)) {
        log_warning("Picture name refused: " + std::string(name));
        return std::nullopt;
    }
    auto folder = packaged_path(preview ? "assets/ki/vorschau" : "assets/ki");
    for (const char* suffix : kSuffixes) {
        auto path = folder / (std::string(name) + suffix);
        if (file_exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

// A file shorter than 24 bytes gives no size, whatever it starts with. PNG keeps width and height
// at the fixed places 16 and 20, while a JPEG's size lies behind segments of varying length.
std::optional<Vec2> TextureCache::file_picture_size(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(24);
    if (!in.read(reinterpret_cast<char*>(head.data()), 24)) {
        return std::nullopt;
    }
    if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        return Vec2{static_cast<double>(be32(head, 16)), static_cast<double>(be32(head, 20))};
    }
    if (head[0] == 0xFF && head[1] == 0xD8) {
        return jpeg_size(in);
    }
    return std::nullopt;
}

std::optional<Vec2> TextureCache::picture_size(std::string_view name, bool preview) {
    auto path = packaged_file(name, preview);
    return path ? file_picture_size(*path) : std::nullopt;
}

std::optional<Image> TextureCache::read_image(std::string_view name, bool preview) {
    auto path = packaged_file(name, preview);
    if (!path) {
        return std::nullopt;
    }
    auto image = ImageCodec::load_file(*path);
    if (!image) {
        log_warning("Picture unreadable: " + path->string());
    }
    return image;
}

// Only a weak reference is filed, replacing a dead entry if there is one, so the returned pointer
// may be the sole owner. When no texture can be made, the map stays as it was.
std::shared_ptr<Texture> TextureCache::remember(const std::string& k, const Image& image,
                                                Texture::Source source) {
    auto texture = Texture::from_image(image);
    if (texture) {
        texture->set_source(std::move(source));
        textures_[k] = texture;
    }
    return texture;
}

std::shared_ptr<Texture> TextureCache::get(std::string_view name, bool preview) {
    std::string k = key(name, preview);
    if (auto it = textures_.find(k); it != textures_.end()) {
        if (auto held = it->second.lock()) {
            return held;
        }
    }
    if (auto it = pending_.find(k); it != pending_.end()) {
        // Being decoded already: waiting for it is sooner than decoding again.
        while (loader_.status(it->second) == Status::InProgress) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // extract() takes the entry out of pending_, so poll() does not meet this load again.
        // After a failed load the code goes on to read the file here.
        if (auto texture = take_in(pending_.extract(it))) {
            return texture;
        }
    }
    auto image = read_image(name, preview);
    // A packaged picture can be read again whenever its pixels are wanted back.
    Texture::Source again = [n = std::string(name), preview] { return read_image(n, preview); };
    return image ? remember(k, *image, std::move(again)) : nullptr;
}

std::shared_ptr<Texture> TextureCache::get_user(const std::string& relative) {
    std::filesystem::path rel(relative);
    // Whole path parts are compared, so "a..b/c.png" passes while "a/../c.png" is refused.
    bool plain = !rel.empty() && rel.is_relative() &&
                 std::none_of(rel.begin(), rel.end(),
                              [](const auto& part) { return part == ".." || part == "."; });
    if (!plain) {
        log_warning("User picture path refused: " + relative);
        return nullptr;
    }
    std::string k = "user:" + rel.generic_string();
    if (auto it = textures_.find(k); it != textures_.end()) {
        if (auto held = it->second.lock()) {
            return held;
        }
    }
    auto image = ImageCodec::load_file(user_path(rel.generic_string()));
    if (!image) {
        log_warning("User picture unreadable: " + relative);
        return nullptr;
    }
    return remember(k, *image);
}

bool TextureCache::request(std::string_view name, bool preview) {
    std::string k = key(name, preview);
    // get() may have made this texture without writing a result, so Loaded is noted here for
    // status().
    if (auto it = textures_.find(k); it != textures_.end() && !it->second.expired()) {
        results_[k] = Status::Loaded;
        return true;
    }
    auto path = packaged_file(name, preview);
    if (!path) {
        results_[k] = Status::Failed;
        return false;
    }
    if (pending_.count(k) == 0) {
        pending_[k] = *path;
        results_.erase(k);
        loader_.request(*path);
    }
    return true;
}

TextureCache::Status TextureCache::status(std::string_view name, bool preview) {
    std::string k = key(name, preview);
    // pending_ is asked first, so a picture being loaded again is InProgress whatever its last
    // result. Loaded tells how the last load ended; the texture may have been released since.
    if (pending_.count(k) > 0) {
        return Status::InProgress;
    }
    auto it = results_.find(k);
    return it == results_.end() ? Status::Unknown : it->second;
}

void TextureCache::poll() {
    loader_.poll();
    // Uploads move along one step a call: a texture uploaded in poll 5 sits in older_ after poll 6
    // and is let go in poll 7.
    older_ = std::move(fresh_);
    fresh_.clear();
    // About one full-screen picture a frame: the rest waits for the next, so
    // that no frame is long.
    constexpr double kPixelsPerPoll = 1920.0 * 1080.0;
    double uploaded = 0;
    // The budget is tested before each upload, so a single larger picture still goes through
    // whole. Two of 1024 x 1024 make 2,097,152 pixels, just over the 2,073,600 allowed, and end
    // the poll. Loads still in progress are stepped over and do not hold up the others.
    for (auto it = pending_.begin(); it != pending_.end() && uploaded < kPixelsPerPoll;) {
        if (loader_.status(it->second) == Status::InProgress) {
            ++it;
            continue;
        }
        // extract() invalidates `it`, so its successor and the preload test are taken beforehand.
        auto next = std::next(it);
        const bool preloaded = preloaded_.count(it->first) > 0;
        if (auto texture = take_in(pending_.extract(it))) {
            uploaded += texture->size().x * texture->size().y;
            if (!preloaded) {
                fresh_.push_back(std::move(texture));
            }
        }
        it = next;
    }
}

// The caller must have seen that the load is no longer InProgress. The node owns key and path, so
// the references to them hold until the function returns.
std::shared_ptr<Texture> TextureCache::take_in(
    std::map<std::string, std::filesystem::path>::node_type done) {
    const std::string& k = done.key();
    const std::filesystem::path& path = done.mapped();
    auto image = loader_.status(path) == Status::Loaded ? loader_.take(path) : std::nullopt;
    loader_.forget(path);
    // Captures a copy of the path, because `done` ends with this call while the texture may want
    // its pixels much later.
    Texture::Source again = [file = path] { return ImageCodec::load_file(file); };
    auto texture = image ? remember(k, *image, std::move(again)) : nullptr;
    // The slot made by preload() marks a texture to keep. Filling it makes the cache a strong
    // owner, so poll() leaves such textures out of fresh_.
    if (auto held = preloaded_.find(k); held != preloaded_.end()) {
        held->second = texture;
    }
    if (!texture) {
        log_warning("Picture failed to load: " + path.string());
    }
    results_[k] = texture ? Status::Loaded : Status::Failed;
    return texture;
}

bool TextureCache::preload(std::string_view name, bool preview) {
    if (!request(name, preview)) {
        return false;
    }
    std::string k = key(name, preview);
    auto it = textures_.find(k);
    preloaded_[k] = it == textures_.end() ? nullptr : it->second.lock();
    return true;
}

void TextureCache::release_preloaded() {
    // Loads still pending go on, but without their slot poll() holds them only briefly, as after a
    // plain request().
    preloaded_.clear();
}

std::vector<std::string> TextureCache::loaded_keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, texture] : textures_) {
        if (!texture.expired()) {
            keys.push_back(k);
        }
    }
    return keys;
}

Image TextureCache::linear_gradient_image(const Stops& stops, int width, int height,
                                          bool vertical) {
    Image out(std::max(1, width), std::max(1, height));
    int steps = vertical ? out.height() : out.width();
    for (int i = 0; i < steps; ++i) {
        // Dividing by steps - 1 puts the ends exactly on 0 and 1: five rows sample 0, 0.25, 0.5,
        // 0.75 and 1. A single step takes offset 0.
        float t = steps > 1 ? static_cast<float>(i) / static_cast<float>(steps - 1) : 0.0f;
        Pixel p = pixel(sample(stops, t));
        for (int j = 0; j < (vertical ? out.width() : out.height()); ++j) {
            out.set_pixel(vertical ? j : i, vertical ? i : j, p);
        }
    }
    return out;
}

Image TextureCache::radial_gradient_image(const Stops& stops, int size) {
    int n = std::max(1, size);
    Image out(n, n);
    double c = n * 0.5;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distances are taken at pixel centres: for n = 4, c is 2 and a corner pixel lies at
            // hypot(1.5, 1.5) / 2 = 1.06, past the circle's edge.
            double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
            out.set_pixel(x, y, pixel(sample(stops, static_cast<float>(d))));
        }
    }
    return out;
}

// The result is not entered in textures_, so each call makes a new texture that the caller must
// hold.
std::shared_ptr<Texture> TextureCache::linear_gradient(const Stops& stops, int width, int height,
                                                       bool vertical) {
    return Texture::from_image(linear_gradient_image(stops, width, height, vertical));
}

std::shared_ptr<Texture> TextureCache::radial_gradient(const Stops& stops, int size) {
    return Texture::from_image(radial_gradient_image(stops, size));
}

}  // namespace engine
