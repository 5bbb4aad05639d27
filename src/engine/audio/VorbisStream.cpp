/*
 * Decodes Ogg Vorbis files through libvorbisfile into interleaved stereo floats. open() checks the
 * file and its format before a stream exists, then passes the decoder state to it. read() collects
 * blocks until the request is met or the sound ends, and rewind() seeks the same decoder back.
 */
#include "engine/audio/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {

// Defined here so that the header needs no vorbisfile types; the destructor has to live in this
// file too, where File is complete.
struct VorbisStream::File {
    OggVorbis_File vf{};
};

std::unique_ptr<VorbisStream> VorbisStream::open(const std::filesystem::path& path) {
    auto file = std::make_unique<File>();
    if (ov_fopen(path.c_str(), &file->vf) != 0) {
        log_warning("[Audio] Keine lesbare OGG-Datei: " + path.string());
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vf, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        // No stream owns the opened file yet, so it is cleared by hand; later on the destructor
        // does it.
        ov_clear(&file->vf);
        log_warning("[Audio] OGG-Datei ohne Tonspur: " + path.string());
        return nullptr;
    }
    auto stream = std::unique_ptr<VorbisStream>(new VorbisStream(std::move(file)));
    stream->rate_ = static_cast<int>(info->rate);
    stream->channels_ = info->channels;
    const auto total = ov_pcm_total(&stream->file_->vf, -1);
    // The total is negative for a source that cannot seek, and becomes -1 for unknown.
    stream->length_ = total < 0 ? -1 : total;
    return stream;
}

VorbisStream::VorbisStream(std::unique_ptr<File> file) : file_(std::move(file)) {}

VorbisStream::~VorbisStream() {
    ov_clear(&file_->vf);
}

std::size_t VorbisStream::read(float* out, std::size_t frames) {
    std::size_t done = 0;
    int section = 0;
    while (done < frames) {
        float** pcm = nullptr;
        // The library points pcm at its own buffers, one array per channel, so the samples are
        // interleaved below before the next call.
        const long got =
            ov_read_float(&file_->vf, &pcm,
                          static_cast<int>(std::min<std::size_t>(frames - done, 4096)), &section);
        if (got == OV_HOLE)
            continue;  // a gap in the data; decoding goes on after it
        // 0 is the end of the sound and other negative codes are errors; both end the read with
        // the frames gathered so far.
        if (got <= 0)
            break;
        // A file may chain several streams with differing channel counts, so the count is asked
        // for again after each block.
        const vorbis_info* info = ov_info(&file_->vf, -1);
        const int channels = info ? info->channels : channels_;
        for (long i = 0; i < got; ++i) {
            const float left = pcm[0][i];
            const float right = channels > 1 ? pcm[1][i] : left;
            out[(done + static_cast<std::size_t>(i)) * 2] = left;
            out[(done + static_cast<std::size_t>(i)) * 2 + 1] = right;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool VorbisStream::rewind() {
    return ov_pcm_seek(&file_->vf, 0) == 0;
}

}  // namespace engine
