#include "engine/audio/AudioCache.h"

namespace engine {

std::shared_ptr<const AudioSound> AudioCache::get(const std::filesystem::path& path,
                                                  AudioLoad mode) {
    const std::string key = path.lexically_normal().string();
    if (auto alive = sounds_[key].lock())
        return alive;
    std::shared_ptr<const AudioSound> sound = AudioSound::load(path, mode);
    if (sound)
        sounds_[key] = sound;
    else
        sounds_.erase(key);
    // Drop the dead entries now and then so the table does not grow for ever.
    if (sounds_.size() > 256)
        std::erase_if(sounds_, [](const auto& e) { return e.second.expired(); });
    return sound;
}

std::size_t AudioCache::alive() const {
    std::size_t n = 0;
    for (const auto& [_, weak] : sounds_)
        n += weak.expired() ? 0 : 1;
    return n;
}

}  // namespace engine
