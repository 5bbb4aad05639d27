#pragma once

// Hands out loaded sounds by path and holds them weakly: a sound stays in
// memory while some player or caller keeps it, and is loaded again after
// everyone let go. Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSound.h"

namespace engine {

class AudioCache final {
public:
    // The sound at `path`, shared with earlier callers while they hold it;
    // nullptr with a warning when it cannot be loaded.
    std::shared_ptr<const AudioSound> get(const std::filesystem::path& path,
                                          AudioLoad mode = AudioLoad::Auto);
    // Entries whose sound is still alive.
    std::size_t alive() const;

private:
    std::unordered_map<std::string, std::weak_ptr<const AudioSound>> sounds_;
};

}  // namespace engine
