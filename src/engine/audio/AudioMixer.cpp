/*
 * SDL's audio thread calls `mix` through a small callback, while the game changes buses and
 * players from outside; one mutex keeps the two apart. Players register themselves as raw pointers
 * and are rendered one after another into the same buffer. The private bus lookups take no lock
 * themselves and rely on the caller holding it, since the mutex is not recursive.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioPlayer.h"
#include "engine/io/Log.h"

namespace engine {

namespace {

void sdl_callback(void* user, Uint8* stream, int len) {
    // `len` counts bytes and a stereo float frame takes 8 of them, so 8192 bytes are 1024 frames.
    static_cast<AudioMixer*>(user)->mix(reinterpret_cast<float*>(stream),
                                        static_cast<std::size_t>(len) / (2 * sizeof(float)));
}

}  // namespace

AudioMixer::AudioMixer(int sample_rate) : rate_(sample_rate > 0 ? sample_rate : 48000) {
    buses_.push_back({kMaster});
    buses_.push_back({kMusic});
    buses_.push_back({kEffects});
}

AudioMixer::~AudioMixer() {
    // The device is closed before the lock is taken: closing waits for the callback, and the
    // callback needs this mutex, so the other order could hang. Clearing `mixer_` afterwards keeps
    // surviving players from detaching from a mixer that is gone.
    close_device();
    std::lock_guard guard(mutex_);
    for (AudioPlayer* p : players_)
        p->mixer_ = nullptr;
}

bool AudioMixer::open_device() {
    if (device_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        log_warning(std::string("[Audio] Kein Audiosystem: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = sdl_callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        log_warning(std::string("[Audio] Kein Ausgabegeraet: ") + SDL_GetError());
        // Balances the successful init above, as `close_device` does for an opened device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    log_info(std::string("[Audio] Ausgabe ueber ") + SDL_GetCurrentAudioDriver() + ", " +
             std::to_string(rate_) + " Hz");
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioMixer::close_device() {
    if (!device_)
        return;
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Needs `mutex_` held, and the pointer is good only under that lock, because adding a bus can move
// the whole vector.
const AudioMixer::Bus* AudioMixer::find_bus(std::string_view name) const {
    const auto it =
        std::find_if(buses_.begin(), buses_.end(), [&](const Bus& b) { return b.name == name; });
    return it == buses_.end() ? nullptr : &*it;
}

AudioMixer::Bus* AudioMixer::find_bus(std::string_view name) {
    // `as_const` picks the const overload; without it this function would call itself.
    return const_cast<Bus*>(std::as_const(*this).find_bus(name));
}

void AudioMixer::add_bus(std::string_view name) {
    std::lock_guard guard(mutex_);
    if (!find_bus(name))
        buses_.push_back({std::string(name)});
}

bool AudioMixer::has_bus(std::string_view name) const {
    std::lock_guard guard(mutex_);
    return find_bus(name) != nullptr;
}

void AudioMixer::set_bus_volume_db(std::string_view name, float db) {
    std::lock_guard guard(mutex_);
    if (Bus* bus = find_bus(name))
        bus->volume_db = db;
}

float AudioMixer::bus_volume_db(std::string_view name) const {
    std::lock_guard guard(mutex_);
    const Bus* bus = find_bus(name);
    return bus ? bus->volume_db : 0.0f;
}

void AudioMixer::set_bus_mute(std::string_view name, bool mute) {
    std::lock_guard guard(mutex_);
    if (Bus* bus = find_bus(name))
        bus->mute = mute;
}

bool AudioMixer::is_bus_muted(std::string_view name) const {
    std::lock_guard guard(mutex_);
    const Bus* bus = find_bus(name);
    // Reports the bus's own flag only; a muted master does not show up here.
    return bus && bus->mute;
}

// 0 dB gives 1.0, 20 dB gives 10 and -20 dB gives 0.1. Values above 60 dB are capped at a factor
// of 1000, and NaN is caught first because it would otherwise spread into the mixed samples.
float AudioMixer::db_to_gain(float db) {
    if (std::isnan(db))
        return 1.0f;
    if (db <= -200.0f)
        return 0.0f;
    return std::pow(10.0f, std::min(db, 60.0f) / 20.0f);
}

float AudioMixer::bus_gain(std::string_view name) const {
    const Bus* bus = find_bus(name);
    if (!bus)
        return 1.0f;  // unknown bus: master only
    return bus->mute ? 0.0f : db_to_gain(bus->volume_db);
}

void AudioMixer::attach(AudioPlayer* player) {
    std::lock_guard guard(mutex_);
    players_.push_back(player);
}

// Waits for a running `mix`, so after this returns the audio thread no longer reaches the player
// and it can be destroyed.
void AudioMixer::detach(AudioPlayer* player) {
    std::lock_guard guard(mutex_);
    std::erase(players_, player);
}

void AudioMixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard guard(mutex_);
    const float master = bus_gain(kMaster);
    for (AudioPlayer* p : players_) {
        if (!p->playing_)
            continue;
        // A player directly on master gets factor 1 here, otherwise the master gain would count
        // twice: at 0.5 it would come out as 0.25.
        const float bus = p->bus_ == kMaster ? 1.0f : bus_gain(p->bus_);
        // A muted player still advances, so music stays in time.
        p->render(out, frames, db_to_gain(p->volume_db_) * bus * master, rate_);
    }
    // Clamped only after all players are summed, so 0.8 and 0.7 together give 1.0 instead of 1.5.
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
