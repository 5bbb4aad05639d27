#pragma once

// Reads a whole WAV file into memory (through SDL), converted to stereo
// floats at the file's own sample rate.

#include <filesystem>
#include <memory>

#include "engine/audio/PcmStream.h"

namespace engine {

class WavDecoder final {
public:
    // nullptr (logged) when the file is missing or no WAV SDL can read.
    static std::shared_ptr<PcmBuffer> load(const std::filesystem::path& path);
};

}  // namespace engine
