#pragma once

// Decodes an MP3 file on demand (libmpg123), a chunk per read.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"

struct mpg123_handle_struct;

namespace engine {

class Mp3Stream final : public AudioStream {
public:
    // nullptr (logged) when the file is missing or no MP3.
    static std::unique_ptr<Mp3Stream> open(const std::filesystem::path& path);
    ~Mp3Stream() override;
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    int sample_rate() const override { return rate_; }
    std::size_t read(float* out, std::size_t frames) override;
    bool rewind() override;
    std::int64_t length_frames() const override { return length_; }

private:
    explicit Mp3Stream(mpg123_handle_struct* handle);

    mpg123_handle_struct* handle_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t length_ = -1;
    std::vector<float> scratch_;
};

}  // namespace engine
