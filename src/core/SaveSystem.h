#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/io/Value.h"

namespace glimmaro {

// Owns the player's save document: loads it once at start, brings older
// documents up to the current format in memory, and writes it whenever a
// component asks. It knows nothing of the keys' meaning beyond the
// migration steps; every component reads and writes its own keys in `data()`.
class SaveSystem final {
public:
    static constexpr const char* kName = "SaveSystem";
    static constexpr std::int64_t CURRENT_VERSION = 8;
    static constexpr const char* kFileName = "pondrel_save.json";
    // A save file larger than this is treated as unreadable.
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;

    using UnixClock = std::function<double()>;

    // The save file in the user data folder. The document of an instance
    // lives at its `save_path()`, which tests point elsewhere.
    static std::filesystem::path SAVE_PATH();

    // `save_path` defaults to SAVE_PATH(); `now`
    // (Unix seconds) defaults to the system clock. Does not load: the app
    // calls load_game() once after creating it.
    explicit SaveSystem(std::filesystem::path save_path = {}, UnixClock now = {});

    // The one shared document. Read it afresh on every use: it may be
    // replaced whole (cloud copy taken over).
    engine::Value& data() { return data_; }
    const engine::Value& data() const { return data_; }

    const std::filesystem::path& save_path() const { return save_path_; }
    std::filesystem::path backup_path() const;
    // Where an unreadable save file's text is kept aside by the next save,
    // instead of being copied over a good backup.
    std::filesystem::path unreadable_path() const;

    // Missing file: a new game. Unreadable file: the backup is tried, then a
    // new game. Writes nothing.
    void load_game();
    // Writes `data()` now (temporary file + rename), keeping one backup
    // generation. False when the file could not be written; `data()` stays.
    bool save_game();

    // A deep copy of `document` brought to CURRENT_VERSION; the argument is
    // left as it was. nullopt when it cannot be migrated (not an object, or
    // an old document whose "profil", "audio", "equipment" or "worlds" is
    // not an object).
    std::optional<engine::Value> migrate(const engine::Value& document) const;
    static std::optional<engine::Value> migrate_at(const engine::Value& document,
                                                   double now_unix_seconds);

    // The new-game document, a fresh one on every call.
    static engine::Value default_data();

    // Old food counts become this many entries at most; a larger number in
    // a broken file must not exhaust memory.
    static constexpr std::int64_t kMaxMigratedBoosters = 1000;

private:
    std::optional<engine::Value> read_document(const std::filesystem::path& path) const;
    void set_aside_unreadable_save();

    std::filesystem::path save_path_;
    UnixClock now_;
    engine::Value data_;
};

}  // namespace glimmaro
