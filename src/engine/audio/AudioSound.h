#pragma once

// A loaded sound that players can play, as often and as many at once as
// they like. Short sounds are decoded whole when loaded; long ones (music)
// stay on disk and every player streams its own decoder over the file.

#include <filesystem>
#include <memory>

#include "engine/audio/AudioStream.h"
#include "engine/audio/PcmStream.h"

namespace engine {

enum class AudioLoad {
    Auto,    // whole when at most kMaxDecodedSeconds long (always for WAV)
    Whole,   // decode everything now
    Stream,  // decode while playing (WAV is always decoded whole)
};

class AudioSound final {
public:
    // nullptr with a warning when the file is missing or unreadable.
    static std::shared_ptr<AudioSound> load(const std::filesystem::path& path,
                                            AudioLoad mode = AudioLoad::Auto);
    static std::shared_ptr<AudioSound> from_pcm(PcmBuffer pcm);

    // A fresh stream from the first frame, or nullptr when the file went
    // away since loading (logged).
    std::unique_ptr<AudioStream> open() const;

    bool streamed() const { return !pcm_; }
    int sample_rate() const { return rate_; }
    // Seconds, or 0 when the decoder cannot tell.
    double length() const;
    const std::filesystem::path& path() const { return path_; }

    static constexpr double kMaxDecodedSeconds = 10.0;

private:
    AudioSound() = default;
    static std::unique_ptr<AudioStream> open_file(const std::filesystem::path& path);

    std::filesystem::path path_;
    std::shared_ptr<const PcmBuffer> pcm_;
    int rate_ = 0;
    std::int64_t frames_ = -1;
};

}  // namespace engine
