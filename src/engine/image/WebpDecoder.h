#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/image/Image.h"

namespace engine {

// WebP pictures (lossy or lossless, with or without alpha) to Image, through
// libwebp. Only decoding: the game writes PNG and JPEG. Broken, animated or
// oversized input gives nullopt and a log line. Safe on worker threads.
class WebpDecoder final {
public:
    // "RIFF", four size bytes, "WEBP".
    static bool erkennt(const std::vector<std::uint8_t>& bytes);
    static std::optional<Image> decode(const std::vector<std::uint8_t>& bytes, int max_side);
};

}  // namespace engine
