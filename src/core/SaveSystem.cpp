/*
 * Loads, upgrades and writes one JSON save document, using a backup and `.unlesbar` files beside
 * it. Loading tries the save, then the backup, then a new game, and notes in `on_disk_` what the
 * file at the save path is worth. The next save uses that note to turn the old file into the
 * backup, set it aside or write over it. Documents read from disk pass through numbered migration
 * steps before they reach `data_`. `load_game()` has to run before the first save, because the
 * rotation relies on what it found.
 */
#include "core/SaveSystem.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>
#include <utility>

#include "core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"

namespace glimmaro {

using engine::Value;

namespace {

double system_unix_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Sets `key` to `value` when the object lacks it.
void add_missing(Value& object, const char* key, Value value) {
    // Presence alone counts: a key that exists keeps its value whatever its kind, so progress is
    // not overwritten by a default.
    if (!object.contains(key))
        object[key] = std::move(value);
}

// The steps of an old document reach into these keys; one that is present
// but no object takes its new-game value, so the rest of the progress
// survives.
void repair_old_shape(Value& doc, std::int64_t version, std::vector<std::string>* repaired) {
    // Step 6 is the last to reach into these objects, so documents from version 6 on are left as
    // they are. A missing key is not a repair either; the steps add it.
    if (version >= 6)
        return;
    const Value fresh = SaveSystem::default_data();
    for (const char* key : {"profil", "audio", "equipment", "worlds"}) {
        if (doc.contains(key) && !doc[key].is_object()) {
            doc[key] = fresh[key];
            if (repaired)
                repaired->push_back(key);
        }
    }
}

void step_1(Value& doc) {
    // Held in a local: iterating the items of a temporary would read freed memory.
    const Value fresh = SaveSystem::default_data();
    // A document without a version gets all top-level keys of today's new game here, including an
    // empty "booster" array that makes step 7 return early. The later steps then mainly fill gaps
    // inside objects that were already there.
    for (const auto& [key, value] : fresh.items()) {
        if (!doc.contains(key))
            doc[key] = value;
    }
}

void step_2(Value& doc) {
    add_missing(doc, "sightings", Value::object());
}

void step_3(Value& doc) {
    add_missing(doc, "prisma_shells", 0);
    add_missing(doc, "prisma_meta", Value{{"first_worlds", Value::array()}, {"pity", 0}});
    add_missing(doc, "daily", Value{{"date", ""}, {"dives", 0}});
    add_missing(doc, "profil", Value{{"name", ""}});
    // Indexing into "profil" relies on it being an object: `repair_old_shape` has replaced a
    // present one of another kind, and the line above has created a missing one. The same holds
    // for "audio" and "equipment" below.
    add_missing(doc["profil"], "lieblingsabzeichen", Value::array());
    add_missing(doc, "audio", Value{{"musik", true}, {"effekte", true}});
    add_missing(doc["audio"], "musik_staerke", 0.45);
    add_missing(doc["audio"], "effekt_staerke", 0.8);
    add_missing(doc, "equipment", Value::object());
    add_missing(doc["equipment"], "boot_level", 0);
    add_missing(doc["equipment"], "uboot_level", 0);
}

void step_4(Value& doc) {
    add_missing(doc, "statistik", Value{{"tauchgaenge", 0}});
    add_missing(doc, "erfolge", Value::array());
}

void step_5(Value& doc) {
    doc.erase("treasure_coins");
    if (!doc.contains("worlds"))
        return;
    for (auto& [id, entry] : doc["worlds"].items()) {
        // Entries that are no objects are passed over, so one odd world does not stop the clean-up
        // of the others.
        if (entry.is_object())
            entry.erase("treasure_found");
    }
}

void step_6(Value& doc) {
    Value& equipment = doc["equipment"];
    if (!equipment.is_object())
        equipment = Value::object();
    // Both old levels are read before anything is written, because "uboot_level" keeps its name
    // but changes its scale. A "boot_level" of 2 gives "ruderboot_level" 4 and "schiff_level" 3,
    // and an old "uboot_level" of 1 becomes 3. Running the step twice would turn that 3 into 7,
    // which the version check in `migrate_owned` prevents.
    const std::int64_t b = engine::as_int(engine::member(equipment, "boot_level"), 0);
    const std::int64_t u = engine::as_int(engine::member(equipment, "uboot_level"), 0);
    static constexpr std::array<int, 4> kSchiff = {0, 0, 3, 7};
    static constexpr std::array<int, 3> kUboot = {0, 3, 7};
    equipment.erase("boot_level");
    equipment["ruderboot_level"] = b >= 1 ? 4 : 0;
    equipment["schiff_level"] =
        kSchiff[static_cast<std::size_t>(std::clamp<std::int64_t>(b, 0, 3))];
    // The clamp keeps a damaged level inside the table: -1 reads entry 0, and 9 reads the last
    // entry, 7.
    equipment["uboot_level"] = kUboot[static_cast<std::size_t>(std::clamp<std::int64_t>(u, 0, 2))];
}

void step_7(Value& doc, double now) {
    // An array is already the new form and stays. Otherwise the old value is a count, and 3
    // becomes three entries that all end three hours after `now`.
    const Value& old = engine::member(doc, "booster");
    if (old.is_array())
        return;
    // The count is taken before "booster" is replaced, since `old` may refer into `doc`. Negative
    // counts give an empty list.
    const std::int64_t n =
        std::clamp<std::int64_t>(engine::as_int(old, 0), 0, SaveSystem::kMaxMigratedBoosters);
    const double expiry = now + 3.0 * 3600.0;
    Value list = Value::array();
    for (std::int64_t i = 0; i < n; ++i)
        list.push_back(Value{{"art", "klein"}, {"bis", expiry}});
    doc["booster"] = std::move(list);
}

}  // namespace

std::filesystem::path SaveSystem::SAVE_PATH() {
    return engine::user_path(kFileName);
}

// An empty path or an empty clock function selects the default. The document starts as a new game,
// so `data()` is usable even before `load_game()`.
SaveSystem::SaveSystem(std::filesystem::path save_path, UnixClock now)
    : save_path_(save_path.empty() ? SAVE_PATH() : std::move(save_path)),
      now_(now ? std::move(now) : UnixClock(system_unix_seconds)),
      data_(default_data()) {}

std::filesystem::path SaveSystem::backup_path() const {
    std::filesystem::path p = save_path_;
    p += ".bak";
    return p;
}

std::filesystem::path SaveSystem::unreadable_path() const {
    std::filesystem::path p = save_path_;
    p += ".unlesbar";
    return p;
}

std::filesystem::path SaveSystem::unreadable_backup_path() const {
    std::filesystem::path p = backup_path();
    p += ".unlesbar";
    return p;
}

Value SaveSystem::default_data() {
    return Value{
        {"save_version", CURRENT_VERSION},
        {"shells", 0},
        {"codex", Value::object()},
        {"worlds", Value::object()},
        {"equipment", Value{{"camera_level", 1},
                            {"suit_level", 1},
                            {"lens", "keins"},
                            {"filter", "keiner"},
                            {"ruderboot_level", 0},
                            {"schiff_level", 0},
                            {"uboot_level", 0}}},
        {"prisma_shells", 0},
        {"prisma_meta", Value{{"first_worlds", Value::array()}, {"pity", 0}}},
        {"daily", Value{{"date", ""}, {"dives", 0}}},
        {"audio",
         Value{
             {"musik", true}, {"effekte", true}, {"musik_staerke", 0.45}, {"effekt_staerke", 0.8}}},
        {"tour", Value::object()},
        {"auftraege_offen", true},
        {"testmodus", false},
        {"stile_besitz", Value::array()},
        {"stile", Value::object()},
        {"deko_besitz", Value::array()},
        {"deko_plaetze", Value::object()},
        {"werbung", Value::object()},
        {"booster", Value::array()},
        {"sightings", Value::object()},
        {"statistik", Value{{"tauchgaenge", 0}}},
        {"erfolge", Value::array()},
        {"profil", Value{{"name", ""}, {"lieblingsabzeichen", Value::array()}}},
    };
}

bool SaveSystem::is_save_document(const Value& document) {
    if (!document.is_object())
        return false;
    const Value fresh = default_data();
    for (const auto& [key, value] : fresh.items()) {
        // One known key is enough, so a document with nothing but "shells" passes while an empty
        // object does not. Refusing the latter lets loading go on to the backup.
        if (document.contains(key))
            return true;
    }
    return false;
}

std::optional<Value> SaveSystem::migrate(const Value& document) const {
    return migrate_at(document, now_());
}

std::optional<Value> SaveSystem::migrate_at(const Value& document, double now_unix_seconds,
                                            std::vector<std::string>* repaired) {
    if (!document.is_object())
        return std::nullopt;
    // Passing by value makes the copy here, so the caller's document stays untouched while the
    // steps edit their own.
    return migrate_owned(document, now_unix_seconds, repaired);
}

std::optional<Value> SaveSystem::migrate_owned(Value doc, double now_unix_seconds,
                                               std::vector<std::string>* repaired) {
    if (!doc.is_object())
        return std::nullopt;
    // The starting version is read once and each step compares against it. A document at 5 runs
    // steps 6 to 8, one without a number runs them all, and one above 8 runs none and keeps its
    // number.
    const std::int64_t start = engine::as_int(engine::member(doc, "save_version"), 0);
    // Has to come before the steps, which index into these keys without checking their kind.
    repair_old_shape(doc, start, repaired);
    const auto run = [&](std::int64_t number, auto&& step) {
        if (start < number) {
            step(doc);
            doc["save_version"] = number;
        }
    };
    run(1, step_1);
    run(2, step_2);
    run(3, step_3);
    run(4, step_4);
    run(5, step_5);
    run(6, step_6);
    run(7, [now_unix_seconds](Value& d) { step_7(d, now_unix_seconds); });
    // Version 8 needs no change to the data; the call just raises the stored number.
    run(8, [](Value&) {});
    return doc;
}

std::optional<Value> SaveSystem::read_save(const std::filesystem::path& path,
                                           bool& repaired) const {
    // Cleared first, so that the flag speaks of this file alone when the caller passes the same
    // variable for save and backup.
    repaired = false;
    const auto text = engine::read_text_limited(path, kMaxFileBytes);
    auto parsed = text ? engine::JsonReader::parse(*text, engine::JsonReader::kMaxDepth, kMaxValues)
                       : std::nullopt;
    if (!parsed || !is_save_document(*parsed))
        return std::nullopt;
    std::vector<std::string> broken;
    auto document = migrate_owned(std::move(*parsed), now_(), &broken);
    if (!broken.empty()) {
        std::string keys;
        for (const std::string& key : broken)
            keys += (keys.empty() ? "" : ", ") + key;
        engine::log_warning("Speicherstand teilweise unlesbar (" + keys +
                            " neu angelegt): " + path.string());
        repaired = true;
    }
    return document;
}

bool SaveSystem::probe_writable() {
    // Tries a real write beside the save instead of asking for permissions, and the save itself is
    // not touched.
    const auto probe = engine::write_temp_beside(save_path_, "{}");
    if (probe)
        engine::remove_file(*probe);
    return probe.has_value();
}

void SaveSystem::load_game() {
    if (save_path_.has_parent_path())
        engine::remove_stale_temp_files(save_path_.parent_path());
    writable_ = probe_writable();
    if (!writable_)
        engine::log_error("Speicherstand nicht schreibbar: " + save_path_.string());
    backup_set_aside_pending_ = false;

    bool repaired = false;
    if (auto document = read_save(save_path_, repaired)) {
        data_ = std::move(*document);
        // A partly repaired save is played on, but its file still holds the parts that were
        // replaced. Marking it `SetAside` keeps that file and stops it from displacing the backup.
        on_disk_ = repaired ? OnDisk::SetAside : OnDisk::Generation;
        return;
    }
    // Whatever keeps the save from being read (missing, a folder, a dangling
    // link, broken text, no save document), the backup is the last good
    // generation and must not cost the player more than the last session.
    const bool save_there = engine::path_taken(save_path_);
    // Like the backup rule, text of 2 characters or fewer is not worth keeping.
    std::error_code ec;
    // Something at the path that is no ordinary file is kept too. If the size cannot be read,
    // `file_size` returns the largest possible value, which also counts as worth keeping.
    const bool worth_keeping = save_there && (!engine::file_exists(save_path_) ||
                                              std::filesystem::file_size(save_path_, ec) > 2);
    on_disk_ = worth_keeping ? OnDisk::SetAside : OnDisk::Nothing;

    // `on_disk_` is already `SetAside` or `Nothing` here, so the next save leaves this backup in
    // place and the broken file never rotates over it.
    if (auto backup = read_save(backup_path(), repaired)) {
        engine::log_warning("Speicherstand unlesbar, lade Sicherungskopie: " +
                            backup_path().string());
        data_ = std::move(*backup);
        return;
    }
    // A backup we cannot read may still hold progress worth a look by hand:
    // the new game's saves must not rotate over it.
    backup_set_aside_pending_ = engine::path_taken(backup_path());
    if (save_there || backup_set_aside_pending_)
        engine::log_warning("Speicherstand unlesbar, starte neu.");
    data_ = default_data();
}

// Called by `save_game()` once the new document is complete in a temporary file, so the old files
// do not move for a save that could not even be written out.
void SaveSystem::move_aside_before_save() {
    if (backup_set_aside_pending_) {
        if (engine::rename_over(backup_path(), unreadable_backup_path())) {
            engine::log_warning("Unlesbare Sicherungskopie beiseitegelegt: " +
                                unreadable_backup_path().string());
        }
        backup_set_aside_pending_ = false;
    }
    switch (on_disk_) {
        case OnDisk::Generation:
            // A failed backup must not stop the save itself.
            if (engine::rename_over(save_path_, backup_path()))
                on_disk_ = OnDisk::Nothing;
            break;
        case OnDisk::SetAside:
            if (engine::rename_over(save_path_, unreadable_path())) {
                engine::log_warning("Unlesbarer Speicherstand beiseitegelegt: " +
                                    unreadable_path().string());
                on_disk_ = OnDisk::Nothing;
            }
            break;
        case OnDisk::Nothing:
            break;
    }
}

engine::Value* SaveSystem::registered_data() {
    auto* save = Registry::get<SaveSystem>();
    return save ? &save->data() : nullptr;
}

bool SaveSystem::save_now() {
    auto* save = Registry::get<SaveSystem>();
    return save && save->save_game();
}

bool SaveSystem::save_game() {
    // The whole text goes to a temporary file first, so a full disk fails here with the save and
    // its backup still in place.
    const auto written = engine::write_temp_beside(save_path_, engine::to_json_text(data_));
    if (written) {
        move_aside_before_save();
        if (engine::rename_over(*written, save_path_)) {
            // From now on the file is a good generation, which the next save turns into the
            // backup.
            on_disk_ = OnDisk::Generation;
            writable_ = true;
            return true;
        }
        engine::remove_file(*written);
    }
    // Reached when either the temporary file or the rename failed. `data_` is unchanged, so a
    // later call can try again, and a success sets `writable_` back to true.
    engine::log_error("Speicherstand nicht schreibbar: " + save_path_.string());
    writable_ = false;
    write_failed.emit();
    return false;
}

}  // namespace glimmaro
