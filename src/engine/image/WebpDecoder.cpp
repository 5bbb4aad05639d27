/*
 * Recognises WebP data by its container header and decodes still pictures through libwebp into
 * tightly packed RGBA, checking the header before any pixel memory is allocated.
 */
#include "engine/image/WebpDecoder.h"

#include <webp/decode.h>

#include <algorithm>
#include <string>

#include "engine/io/Log.h"

namespace engine {

// The length test guards the read of bytes 8 to 11. The size field in between is not compared.
bool WebpDecoder::erkennt(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t riff[4] = {'R', 'I', 'F', 'F'};
    static constexpr std::uint8_t webp[4] = {'W', 'E', 'B', 'P'};
    return bytes.size() >= 12 && std::equal(riff, riff + 4, bytes.begin()) &&
           std::equal(webp, webp + 4, bytes.begin() + 8);
}

std::optional<Image> WebpDecoder::decode(const std::vector<std::uint8_t>& bytes, int max_side) {
    WebPBitstreamFeatures features{};
    // Parses only the header, so the animation and size checks below cost no pixel memory.
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) {
        log_warning("image: broken WebP picture");
        return std::nullopt;
    }
    if (features.has_animation) {
        log_warning("image: animated WebP pictures are not supported");
        return std::nullopt;
    }
    if (features.width <= 0 || features.height <= 0 || features.width > max_side ||
        features.height > max_side) {
        log_warning("image: WebP too large (" + std::to_string(features.width) + "x" +
                    std::to_string(features.height) + ")");
        return std::nullopt;
    }
    const int stride = features.width * 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(stride) * features.height);
    // libwebp writes straight into our buffer and returns null on failure. The stride has no
    // padding, so the buffer has exactly the length that Image requires.
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), rgba.data(), rgba.size(), stride)) {
        log_warning("image: broken WebP picture");
        return std::nullopt;
    }
    return Image(features.width, features.height, std::move(rgba));
}

}  // namespace engine
