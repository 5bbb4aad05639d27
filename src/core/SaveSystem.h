#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/Notice.h"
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
    // No save of ours comes near this many values (a late game holds a few
    // thousand); a file with more is unreadable, and reading it stops early.
    static constexpr std::size_t kMaxValues = 500'000;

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
    // Where a save that could not be used whole is kept aside by the next
    // save, instead of being copied over a good backup.
    std::filesystem::path unreadable_path() const;
    // Where an unreadable backup goes before a new game could replace it.
    std::filesystem::path unreadable_backup_path() const;

    // A save that cannot be used (missing, unreadable, no save document)
    // gives way to the backup, then to a new game. Removes the temporary
    // files of killed saves and finds out whether the folder can be
    // written; writes no document.
    void load_game();
    // Writes `data()` now: one serialisation, one temporary file renamed
    // into place; the good save it replaces becomes the backup. False when it
    // could not be written; `data()` stays.
    bool save_game();

    // The document of the registered save system; null in a run without one.
    static engine::Value* registered_data();
    // save_game() of the registered save system; false in a run without one.
    static bool save_now();

    // False once the save folder proved unwritable (at load or in a save).
    bool writable() const { return writable_; }
    // Sent on every save that could not be written.
    Notice write_failed;

    // A deep copy of `document` brought to CURRENT_VERSION; the argument is
    // left as it was. nullopt when it is no object. In an old document a
    // "profil", "audio", "equipment" or "worlds" that is no object takes
    // its new-game value; `repaired` (when given) receives those keys.
    std::optional<engine::Value> migrate(const engine::Value& document) const;
    static std::optional<engine::Value> migrate_at(const engine::Value& document,
                                                   double now_unix_seconds,
                                                   std::vector<std::string>* repaired = nullptr);
    // The same, brought forward in place of a copy.
    static std::optional<engine::Value> migrate_owned(engine::Value document,
                                                      double now_unix_seconds,
                                                      std::vector<std::string>* repaired = nullptr);

    // Whether an object holds anything of a save document: at least one key
    // of the new game. A file without any is not taken for progress.
    static bool is_save_document(const engine::Value& document);

    // The new-game document, a fresh one on every call.
    static engine::Value default_data();

    // Old food counts become this many entries at most; a larger number in
    // a broken file must not exhaust memory.
    static constexpr std::int64_t kMaxMigratedBoosters = 1000;

private:
    // What the file at the save path is to the next save.
    enum class OnDisk {
        Nothing,     // no file, or one not worth keeping: simply written over
        Generation,  // the last good save: it becomes the backup
        SetAside,    // a file that could not be used whole: moved to ".unlesbar"
    };

    std::optional<engine::Value> read_save(const std::filesystem::path& path, bool& repaired) const;
    bool probe_writable();
    void move_aside_before_save();

    std::filesystem::path save_path_;
    UnixClock now_;
    engine::Value data_;
    OnDisk on_disk_ = OnDisk::Nothing;
    bool backup_set_aside_pending_ = false;
    bool writable_ = true;
};

}  // namespace glimmaro
