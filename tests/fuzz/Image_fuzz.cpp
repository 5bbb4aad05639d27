// The picture decoder: any bytes decode to a picture within the size cap, or
// to nothing with a log line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/image/ImageCodec.h"
#include "engine/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto image = engine::ImageCodec::decode(bytes);
    if (image && (image->width() <= 0 || image->height() <= 0 ||
                  image->width() > engine::ImageCodec::kMaxSide ||
                  image->height() > engine::ImageCodec::kMaxSide))
        std::abort();
    return 0;
}
