#pragma once

// Plays one sound at a time through an AudioMixer: volume in dB, pitch (by
// resampling, so a higher pitch also plays faster), looping and a bus. All
// calls come from the main thread; the mixer's audio thread reads the state
// under the mixer's lock.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioSound.h"

namespace engine {

class AudioMixer;

class AudioPlayer final {
public:
    explicit AudioPlayer(AudioMixer& mixer, std::string bus = "Master");
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Stops what plays and takes the new sound (nullptr: nothing).
    void set_sound(std::shared_ptr<const AudioSound> sound);
    std::shared_ptr<const AudioSound> sound() const;

    void set_bus(std::string bus);
    std::string bus() const;
    void set_volume_db(float db);
    float volume_db() const;
    // Clamped to 1/16 .. 16.
    void set_pitch(float pitch);
    float pitch() const;
    void set_loop(bool loop);
    bool loop() const;

    // Starts the sound from the beginning (again, when it already plays).
    void play();
    void stop();
    bool is_playing() const;
    // Seconds into the sound (of the current round when looping).
    double position() const;
    // Seconds of the whole sound, 0 when unknown.
    double length() const;

private:
    friend class AudioMixer;

    // Called by the mixer under its lock: adds this player's output.
    void render(float* out, std::size_t frames, float gain, int device_rate);
    bool refill();
    std::unique_lock<std::mutex> lock() const;

    AudioMixer* mixer_;
    std::string bus_;
    std::shared_ptr<const AudioSound> sound_;
    std::unique_ptr<AudioStream> stream_;
    float volume_db_ = 0.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;

    // Source frames around the read position: buf_[0] is the frame before
    // the newest chunk, so interpolation runs across chunk edges.
    std::vector<float> buf_;
    std::size_t buf_frames_ = 0;
    double pos_ = 0.0;            // read position within buf_, in source frames
    double played_frames_ = 0.0;  // source frames advanced since play()
    bool source_done_ = false;
    // The gain of the last mixed frame: a change of volume, bus or mute
    // glides over one mix block instead of clicking.
    float gain_ = 0.0f;
    bool gain_known_ = false;
};

}  // namespace engine
