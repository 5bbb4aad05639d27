#pragma once

// Decodes an Ogg Vorbis file on demand (libvorbisfile), a chunk per read.

#include <filesystem>
#include <memory>

#include "engine/audio/AudioStream.h"

namespace engine {

class VorbisStream final : public AudioStream {
public:
    // nullptr (logged) when the file is missing or no Ogg Vorbis.
    static std::unique_ptr<VorbisStream> open(const std::filesystem::path& path);
    ~VorbisStream() override;
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int sample_rate() const override { return rate_; }
    std::size_t read(float* out, std::size_t frames) override;
    bool rewind() override;
    std::int64_t length_frames() const override { return length_; }

private:
    struct File;
    explicit VorbisStream(std::unique_ptr<File> file);

    std::unique_ptr<File> file_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t length_ = -1;
};

}  // namespace engine
