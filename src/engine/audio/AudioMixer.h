#pragma once

// Our mixer on the SDL audio device: every playing AudioPlayer is resampled
// to the device rate, scaled by its volume, its bus and the master bus, and
// summed into float stereo. The buses "Musik" and "Effekte" exist from the
// start; a player naming a bus that does not exist plays on master alone.
// Mixing runs on SDL's audio thread and knows nothing of the scene tree, so
// it goes on while the game is paused. Tests call mix() directly.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioPlayer;

class AudioMixer final {
public:
    static constexpr const char* kMaster = "Master";
    static constexpr const char* kMusic = "Musik";
    static constexpr const char* kEffects = "Effekte";

    explicit AudioMixer(int sample_rate = 48000);
    // Closes the device; players still alive go silent and stay usable.
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the default SDL audio device (float stereo at sample_rate()).
    // False, logged, when there is none; the mixer then stays silent.
    bool open_device();
    void close_device();
    bool device_open() const { return device_ != 0; }
    int sample_rate() const { return rate_; }

    // Adds a bus routed to master (no-op when it exists).
    void add_bus(std::string_view name);
    bool has_bus(std::string_view name) const;
    // Unknown bus names are ignored (and read as 0 dB, not muted).
    void set_bus_volume_db(std::string_view name, float db);
    float bus_volume_db(std::string_view name) const;
    void set_bus_mute(std::string_view name, bool mute);
    bool is_bus_muted(std::string_view name) const;

    // Fills `out` with `frames` interleaved stereo frames (2 floats each).
    void mix(float* out, std::size_t frames);

    static float db_to_gain(float db);

private:
    friend class AudioPlayer;

    struct Bus {
        std::string name;
        float volume_db = 0.0f;
        bool mute = false;
    };

    const Bus* find_bus(std::string_view name) const;
    Bus* find_bus(std::string_view name);
    float bus_gain(std::string_view name) const;
    void attach(AudioPlayer* player);
    void detach(AudioPlayer* player);

    // Guards the buses, the player list and every player's state against
    // the audio thread.
    mutable std::mutex mutex_;
    int rate_;
    unsigned device_ = 0;
    std::vector<Bus> buses_;
    std::vector<AudioPlayer*> players_;
};

}  // namespace engine
