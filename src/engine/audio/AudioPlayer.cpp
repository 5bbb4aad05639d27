/*
 * Game code sets up playback through the locked setters and `play`, and the mixer pulls samples
 * through `render`, which calls `refill` whenever its buffer runs short. `pos_` is a fractional
 * read position inside that buffer, while `played_frames_` counts source frames since the start.
 * `render` and `refill` run with the mixer's mutex already held, so they must not call the public
 * methods, which would lock it again.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {
constexpr std::size_t kChunkFrames = 1024;
}

AudioPlayer::AudioPlayer(AudioMixer& mixer, std::string bus)
    : mixer_(&mixer), bus_(std::move(bus)) {
    mixer.attach(this);
}

AudioPlayer::~AudioPlayer() {
    if (mixer_)
        mixer_->detach(this);
}

// Once the mixer is gone this returns a lock that holds nothing, and the player's methods go on
// working without one.
std::unique_lock<std::mutex> AudioPlayer::lock() const {
    return mixer_ ? std::unique_lock<std::mutex>(mixer_->mutex_) : std::unique_lock<std::mutex>();
}

void AudioPlayer::set_sound(std::shared_ptr<const AudioSound> sound) {
    // Declared outside the inner block so the old stream is closed after the lock is released and
    // does not hold up the audio thread.
    std::unique_ptr<AudioStream> old;
    {
        auto guard = lock();
        playing_ = false;
        old = std::move(stream_);
        sound_ = std::move(sound);
    }
}

std::shared_ptr<const AudioSound> AudioPlayer::sound() const {
    auto guard = lock();
    return sound_;
}

void AudioPlayer::set_bus(std::string bus) {
    auto guard = lock();
    bus_ = std::move(bus);
}

std::string AudioPlayer::bus() const {
    auto guard = lock();
    return bus_;
}

void AudioPlayer::set_volume_db(float db) {
    auto guard = lock();
    volume_db_ = db;
}

float AudioPlayer::volume_db() const {
    auto guard = lock();
    return volume_db_;
}

void AudioPlayer::set_pitch(float pitch) {
    auto guard = lock();
    // Infinity and NaN become 1.0. The lower limit keeps the step through the source above zero,
    // so playback always moves forward.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 1.0f / 16, 16.0f) : 1.0f;
}

float AudioPlayer::pitch() const {
    auto guard = lock();
    return pitch_;
}

void AudioPlayer::set_loop(bool loop) {
    auto guard = lock();
    loop_ = loop;
}

bool AudioPlayer::loop() const {
    auto guard = lock();
    return loop_;
}

void AudioPlayer::play() {
    std::shared_ptr<const AudioSound> sound = this->sound();
    // Opening a file decoder reads its headers: keep that off the lock, and
    // close the old stream after it.
    std::unique_ptr<AudioStream> fresh = sound ? sound->open() : nullptr;
    {
        auto guard = lock();
        // After the swap `fresh` owns the old stream and closes it at the end of the function,
        // outside the lock.
        std::swap(stream_, fresh);
        buf_frames_ = 0;
        pos_ = 0.0;
        played_frames_ = 0.0;
        source_done_ = false;
        // Makes the first block start at its own gain instead of fading over from the last
        // playback.
        gain_known_ = false;
        playing_ = stream_ != nullptr;
    }
}

void AudioPlayer::stop() {
    auto guard = lock();
    // The stream and its counters stay, so `position` still reports where it stopped; `play`
    // starts again from the beginning.
    playing_ = false;
}

bool AudioPlayer::is_playing() const {
    auto guard = lock();
    return playing_;
}

double AudioPlayer::position() const {
    auto guard = lock();
    if (!stream_ || stream_->sample_rate() <= 0)
        return 0.0;
    double frames = played_frames_;
    const auto length = stream_->length_frames();
    // A looping sound of 88200 frames at 44100 Hz that has played 110250 frames is at frame 22050,
    // which is 0.5 seconds.
    if (loop_ && length > 0)
        frames = std::fmod(frames, static_cast<double>(length));
    return frames / stream_->sample_rate();
}

double AudioPlayer::length() const {
    auto sound = this->sound();
    return sound ? sound->length() : 0.0;
}

bool AudioPlayer::refill() {
    if (source_done_)
        return false;
    if (buf_frames_ > 0) {
        // The last frame moves to the front so interpolation can run across the chunk border. With
        // 1024 frames buffered and `pos_` at 1023.4, old frame 1023 becomes frame 0 and `pos_`
        // becomes 0.4.
        buf_[0] = buf_[(buf_frames_ - 1) * 2];
        buf_[1] = buf_[(buf_frames_ - 1) * 2 + 1];
        pos_ -= static_cast<double>(buf_frames_ - 1);
        buf_frames_ = 1;
    }
    buf_.resize((buf_frames_ + kChunkFrames) * 2);
    float* at = buf_.data() + buf_frames_ * 2;
    std::size_t got = stream_->read(at, kChunkFrames);
    // Rewinds only when nothing more comes. If the read after it is empty too, the sound counts as
    // finished, so an empty looping sound cannot spin for ever.
    if (got == 0 && loop_ && stream_->rewind())
        got = stream_->read(at, kChunkFrames);
    if (got == 0) {
        // One silent frame after the end, so the last real frame still plays.
        at[0] = at[1] = 0.0f;
        buf_frames_ += 1;
        source_done_ = true;
        return true;
    }
    buf_frames_ += got;
    return true;
}

void AudioPlayer::render(float* out, std::size_t frames, float gain, int device_rate) {
    if (!playing_ || !stream_ || device_rate <= 0)
        return;
    // Source frames per output frame: 44100 Hz on a 48000 Hz device at pitch 1 gives 0.91875.
    const double step = static_cast<double>(pitch_) * stream_->sample_rate() / device_rate;
    const float from = gain_known_ ? gain_ : gain;
    // The gain moves in a straight line from the last block's value to the new one and reaches it
    // on the last frame, which avoids clicks when the volume jumps.
    const float slope = frames > 0 ? (gain - from) / static_cast<float>(frames) : 0.0f;
    gain_ = gain;
    gain_known_ = true;
    for (std::size_t f = 0; f < frames; ++f) {
        const float g = from + slope * static_cast<float>(f + 1);
        // Interpolation reads frame `i` and the one after it, so both must be buffered. It is a
        // loop because a short read may not reach far enough at high pitch.
        while (pos_ + 1.0 >= static_cast<double>(buf_frames_)) {
            if (!refill()) {
                playing_ = false;
                return;
            }
        }
        const auto i = static_cast<std::size_t>(pos_);
        const float t = static_cast<float>(pos_ - static_cast<double>(i));
        const float* a = buf_.data() + i * 2;
        // Added to what other players already wrote. Between samples 0.2 and 0.6 with `t` at 0.25,
        // the value is 0.3 before the gain.
        out[f * 2] += (a[0] + (a[2] - a[0]) * t) * g;
        out[f * 2 + 1] += (a[1] + (a[3] - a[1]) * t) * g;
        pos_ += step;
        played_frames_ += step;
    }
}

}  // namespace engine
