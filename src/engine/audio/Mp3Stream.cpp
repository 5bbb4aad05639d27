/*
 * Decodes MP3 files through libmpg123 into stereo floats. open() sets up the handle in a fixed
 * order: the allowed output formats first, then the file, then its format and length. read() pulls
 * interleaved samples into scratch_ and spreads them to two channels, following a change of format
 * in mid-file. The stream owns its handle from construction to destruction.
 */
#include "engine/audio/Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>
#include <mutex>

#include "engine/io/Log.h"

namespace engine {

namespace {

// call_once makes the first caller initialise the library while callers on other threads wait for
// it to finish.
void init_mpg123_once() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

std::unique_ptr<Mp3Stream> Mp3Stream::open(const std::filesystem::path& path) {
    init_mpg123_once();
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) {
        log_warning("[Audio] MP3-Decoder nicht verfuegbar");
        return nullptr;
    }
    // The stream takes the handle over at once, so each failing return below closes and frees it
    // through the destructor.
    auto stream = std::unique_ptr<Mp3Stream>(new Mp3Stream(mh));
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Float output in any of the library's rates, mono or stereo.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    // Must come before mpg123_open: the library picks its output from the formats allowed here.
    // With float as the only encoding, read() can treat the decoded bytes as floats.
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(mh, path.c_str()) != MPG123_OK ||
        mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate < 1 ||
        channels < 1 || encoding != MPG123_ENC_FLOAT_32) {
        log_warning("[Audio] Keine lesbare MP3-Datei: " + path.string());
        return nullptr;
    }
    stream->rate_ = static_cast<int>(rate);
    stream->channels_ = channels;
    // The frame index gives an exact length and cheap seeking.
    if (mpg123_scan(mh) == MPG123_OK) {
        // When the scan fails, length_ stays at -1, which means unknown.
        const off_t total = mpg123_length(mh);
        stream->length_ = total < 0 ? -1 : static_cast<std::int64_t>(total);
    }
    return stream;
}

Mp3Stream::Mp3Stream(mpg123_handle_struct* handle) : handle_(handle) {}

Mp3Stream::~Mp3Stream() {
    mpg123_close(handle_);
    mpg123_delete(handle_);
}

std::size_t Mp3Stream::read(float* out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        // At most 4096 frames per pass, which bounds scratch_ however much the caller asks for.
        const std::size_t want = std::min<std::size_t>(frames - done, 4096);
        scratch_.resize(want * static_cast<std::size_t>(channels_));
        std::size_t bytes = 0;
        const int rc = mpg123_read(handle_, reinterpret_cast<unsigned char*>(scratch_.data()),
                                   scratch_.size() * sizeof(float), &bytes);
        // Bytes to frames: 32768 bytes are 8192 floats, or 4096 stereo frames.
        const std::size_t got = bytes / sizeof(float) / static_cast<std::size_t>(channels_);
        for (std::size_t i = 0; i < got; ++i) {
            const float left = scratch_[i * static_cast<std::size_t>(channels_)];
            // Mono goes to both sides.
            const float right = channels_ > 1 ? scratch_[i * 2 + 1] : left;
            out[(done + i) * 2] = left;
            out[(done + i) * 2 + 1] = right;
        }
        done += got;
        // A change of format is not the end of the sound. channels_ is refreshed so that the next
        // pass sizes and splits scratch_ by the new count.
        if (rc == MPG123_NEW_FORMAT) {
            long rate = 0;
            int encoding = 0;
            mpg123_getformat(handle_, &rate, &channels_, &encoding);
            continue;
        }
        // Checked only after the copy, so frames that arrive together with an end or error code
        // still count.
        if (rc != MPG123_OK || got == 0)
            break;
    }
    return done;
}

bool Mp3Stream::rewind() {
    return mpg123_seek(handle_, 0, SEEK_SET) >= 0;
}

}  // namespace engine
