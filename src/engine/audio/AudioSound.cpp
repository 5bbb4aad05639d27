/*
 * Loads sound files and hands out streams over them. load() picks a decoder by file extension and
 * leaves the sound either with pcm_ set (WAV, short or Whole sounds) or with just its path. open()
 * then follows that choice: a PcmStream over the shared buffer, or a new decoder on the file.
 * After loading, the object is only read, so its streams share nothing but the constant samples.
 */
#include "engine/audio/AudioSound.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/Mp3Stream.h"
#include "engine/audio/VorbisStream.h"
#include "engine/audio/WavDecoder.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

// The result keeps its dot and is lower case, so "Theme.OGG" gives ".ogg". The lambda takes
// unsigned char because std::tolower is undefined for negative char values.
std::string extension_of(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Grows the buffer by one chunk, reads into the new part and cuts it back to what arrived, until a
// read returns 0. A sound of 5000 frames takes three passes: 4096, 904 and 0 frames, which leaves
// 10000 floats.
std::shared_ptr<PcmBuffer> decode_all(AudioStream& stream) {
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->sample_rate = stream.sample_rate();
    if (stream.length_frames() > 0)
        pcm->samples.reserve(static_cast<std::size_t>(stream.length_frames()) * 2);
    constexpr std::size_t kChunk = 4096;
    for (;;) {
        const std::size_t at = pcm->samples.size();
        pcm->samples.resize(at + kChunk * 2);
        const std::size_t got = stream.read(pcm->samples.data() + at, kChunk);
        pcm->samples.resize(at + got * 2);
        if (got == 0)
            break;
    }
    return pcm;
}

}  // namespace

// Has no branch for WAV: such sounds always hold pcm_, so open() never gets here with one.
std::unique_ptr<AudioStream> AudioSound::open_file(const std::filesystem::path& path) {
    const std::string ext = extension_of(path);
    if (ext == ".ogg")
        return VorbisStream::open(path);
    if (ext == ".mp3")
        return Mp3Stream::open(path);
    log_warning("[Audio] Unbekanntes Tonformat: " + path.string());
    return nullptr;
}

std::shared_ptr<AudioSound> AudioSound::load(const std::filesystem::path& path, AudioLoad mode) {
    if (!file_exists(path)) {
        log_warning("[Audio] Tondatei fehlt: " + path.string());
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared here.
    auto sound = std::shared_ptr<AudioSound>(new AudioSound());
    sound->path_ = path;
    if (extension_of(path) == ".wav") {
        auto pcm = WavDecoder::load(path);
        if (!pcm)
            return nullptr;
        sound->rate_ = pcm->sample_rate;
        sound->frames_ = static_cast<std::int64_t>(pcm->frames());
        sound->pcm_ = std::move(pcm);
        return sound;
    }
    auto stream = open_file(path);
    if (!stream)
        return nullptr;
    sound->rate_ = stream->sample_rate();
    sound->frames_ = stream->length_frames();
    // At 44100 Hz the limit is 441000 frames. An unknown length (-1) does not count as short, so
    // Auto streams such a file.
    const bool short_sound =
        sound->frames_ >= 0 &&
        sound->frames_ <= static_cast<std::int64_t>(kMaxDecodedSeconds * sound->rate_);
    if (mode == AudioLoad::Whole || (mode == AudioLoad::Auto && short_sound)) {
        auto pcm = decode_all(*stream);
        // The count of frames really decoded replaces the decoder's figure, which may be -1.
        sound->frames_ = static_cast<std::int64_t>(pcm->frames());
        sound->pcm_ = std::move(pcm);
    }
    // For a streamed sound the decoder opened above is dropped here; it only proved the file
    // readable and gave rate and length. open() makes a new one from path_.
    return sound;
}

std::shared_ptr<AudioSound> AudioSound::from_pcm(PcmBuffer pcm) {
    auto sound = std::shared_ptr<AudioSound>(new AudioSound());
    sound->rate_ = pcm.sample_rate;
    // Counted before the move below, which takes the samples out of pcm.
    sound->frames_ = static_cast<std::int64_t>(pcm.frames());
    sound->pcm_ = std::make_shared<const PcmBuffer>(std::move(pcm));
    return sound;
}

std::unique_ptr<AudioStream> AudioSound::open() const {
    if (pcm_)
        return std::make_unique<PcmStream>(pcm_);
    return open_file(path_);
}

double AudioSound::length() const {
    return frames_ > 0 && rate_ > 0 ? static_cast<double>(frames_) / rate_ : 0.0;
}

}  // namespace engine
