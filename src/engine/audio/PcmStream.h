#pragma once

// Plays a sound that was decoded whole into memory. Many players can read
// the same buffer at once, each through its own PcmStream.

#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

// Decoded sound: interleaved stereo floats.
struct PcmBuffer {
    int sample_rate = 48000;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / 2; }
};

class PcmStream final : public AudioStream {
public:
    explicit PcmStream(std::shared_ptr<const PcmBuffer> buffer);

    int sample_rate() const override { return buffer_->sample_rate; }
    std::size_t read(float* out, std::size_t frames) override;
    bool rewind() override;
    std::int64_t length_frames() const override;

private:
    std::shared_ptr<const PcmBuffer> buffer_;
    std::size_t next_ = 0;
};

}  // namespace engine
