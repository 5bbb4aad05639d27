#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Image.h"

namespace engine {

// PNG and JPEG to and from Image; WebP is read too (WebpDecoder). Decoding accepts bytes from
// anywhere (packaged pictures, photo files a crash may have cut short) and answers broken or
// oversized input with nullopt and a log line, never a crash. All functions are safe to call from
// worker threads.
class ImageCodec final {
public:
    enum class Format { Unknown, Png, Jpeg, Webp };

    // Decoded images larger than this on either side are refused before
    // anything is allocated: stored photos are at most 1280 wide, packaged
    // pictures far smaller, and phones take no larger texture.
    static constexpr int kMaxSide = 4096;

    static Format detect(const std::vector<std::uint8_t>& bytes);

    // PNG, JPEG or WebP, told apart by their signatures.
    static std::optional<Image> decode(const std::vector<std::uint8_t>& bytes);
    static std::optional<Image> decode_png(const std::vector<std::uint8_t>& bytes);
    static std::optional<Image> decode_jpeg(const std::vector<std::uint8_t>& bytes);
    // Missing, empty or undecodable files give nullopt.
    static std::optional<Image> load_file(const std::filesystem::path& path);

    static std::vector<std::uint8_t> encode_png(const Image& image);
    // `quality` 0..1 maps to the JPEG quality 1..100 (0.86 -> 86). JPEG has
    // no alpha: the colour channels are stored as they are.
    static std::vector<std::uint8_t> encode_jpeg(const Image& image, double quality);
    static int jpeg_quality(double quality);

    // Encodes and writes atomically; false when encoding or writing failed.
    static bool save_png(const Image& image, const std::filesystem::path& path);
    static bool save_jpeg(const Image& image, const std::filesystem::path& path, double quality);
};

}  // namespace engine
