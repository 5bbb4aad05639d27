#pragma once

// A source of sound frames: a decoder reading a file on demand, or a buffer
// decoded earlier. Every stream delivers interleaved stereo floats at its
// own sample rate; the player resamples to the device.

#include <cstddef>
#include <cstdint>

namespace engine {

class AudioStream {
public:
    virtual ~AudioStream() = default;

    virtual int sample_rate() const = 0;
    // Reads up to `frames` stereo frames into `out` (2 floats each); fewer
    // only at the end of the sound, 0 when it is over.
    virtual std::size_t read(float* out, std::size_t frames) = 0;
    // Back to the first frame; false when the source cannot seek.
    virtual bool rewind() = 0;
    // Frames in the whole sound, or -1 when unknown.
    virtual std::int64_t length_frames() const = 0;
};

}  // namespace engine
