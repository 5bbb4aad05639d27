/*
 * Tests how SaveSystem lifts old save documents to format version 8 and how it loads, writes,
 * backs up and recovers the save file. The migration tests touch no files: they pass parsed text
 * and a fixed time to migrate_at and compare the result. The file tests work in the fixture's own
 * folder and build a new SaveSystem on the same path whenever a restart of the game is meant. In
 * those tests load_game comes first, then changes through data(), then save_game, and the checks
 * read the files as well as the object.
 */
#include "core/SaveSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

// Stands in for the clock, so expiry times can be checked as exact numbers.
constexpr double kNow = 1'700'000'000.0;

// Dereferences the parse result unchecked, so the text passed in has to be valid JSON.
Value json(const char* text) {
    return *engine::parse_json(text);
}

// Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
// value. A refused document is recorded as a failure and the caller goes on with a default Value.
Value migrated(const Value& doc) {
    auto out = SaveSystem::migrate_at(doc, kNow);
    EXPECT_TRUE(out.has_value()) << doc.dump();
    return out.value_or(Value());
}

// Every field the case names must come out with that value; "absent" names
// keys that must be gone.
struct MigrationCase {
    const char* name;
    const char* input;
    const char* expected_subset;
    std::vector<std::string> absent_paths;
};

// Walks the expected objects recursively and ignores further keys in the actual document. Anything
// that is not an object, arrays included, is compared whole. An expected empty object such as
// "tour": {} therefore only demands that the key exists. A missing key ends the check of that
// level, because the lookups after it need the key; the levels above carry on with their next key.
void expect_subset(const Value& actual, const Value& expected, const std::string& where) {
    for (const auto& [key, value] : expected.items()) {
        ASSERT_TRUE(actual.contains(key)) << where << "/" << key << " missing in " << actual.dump();
        if (value.is_object()) {
            expect_subset(actual[key], value, where + "/" + key);
        } else {
            EXPECT_TRUE(engine::values_equal(actual[key], value))
                << where << "/" << key << ": " << actual[key].dump() << " != " << value.dump();
        }
    }
}

// The save_version of each input decides which steps run, and a document without one starts at
// step 1. Version 3 is past the step that fills keys in, so its statistik gets no tauchgaenge,
// while version 2 still gets it. Version 9 is ahead of the current 8 and comes out with its number
// and keys unchanged.
TEST(SaveSystemMigrate, StepsTable) {
    // The boat rows pin the conversion of boot_level: 0 gives ruderboot_level 0 and schiff_level
    // 0, 1 gives 4 and 0, 2 gives 4 and 3, and 7 gives 4 and 7. A stored 1.9 ends like 1, not like
    // 2, so fractions are cut off rather than rounded. An uboot_level of 1 becomes 3, and 9 is
    // held at 7.
    const std::vector<MigrationCase> cases = {
        {"boat levels 2/1",
         R"({"save_version": 5, "equipment": {"boot_level": 2, "uboot_level": 1}})",
         R"({"save_version": 8, "equipment": {"ruderboot_level": 4, "schiff_level": 3, "uboot_level": 3}})",
         {"equipment/boot_level"}},
        {"boat levels clamp 7/9",
         R"({"save_version": 5, "equipment": {"boot_level": 7, "uboot_level": 9}})",
         R"({"equipment": {"ruderboot_level": 4, "schiff_level": 7, "uboot_level": 7}})",
         {"equipment/boot_level"}},
        {"boat levels 1/0 and reals",
         R"({"save_version": 5.0, "equipment": {"boot_level": 1.9}})",
         R"({"equipment": {"ruderboot_level": 4, "schiff_level": 0, "uboot_level": 0}})",
         {}},
        {"boat levels replace what the keys held",
         R"({"save_version": 5, "equipment": {"boot_level": 0, "schiff_level": 9, "ruderboot_level": 2}})",
         R"({"equipment": {"ruderboot_level": 0, "schiff_level": 0, "uboot_level": 0}})",
         {}},
        {"treasure removed",
         R"({"save_version": 4, "treasure_coins": 5,
            "worlds": {"a": {"stars": 2, "treasure_found": true}, "b": 3}})",
         R"({"worlds": {"a": {"stars": 2}, "b": 3}})",
         {"treasure_coins", "worlds/a/treasure_found"}},
        {"step 3 fills inside existing keys",
         R"({"save_version": 2, "profil": {"name": "Ida"},
            "audio": {"musik": false}})",
         R"({"prisma_shells": 0, "prisma_meta": {"pity": 0}, "daily": {"date": "", "dives": 0},
            "profil": {"name": "Ida", "lieblingsabzeichen": []},
            "audio": {"musik": false, "musik_staerke": 0.45, "effekt_staerke": 0.8},
            "statistik": {"tauchgaenge": 0}, "erfolge": [],
            "equipment": {"uboot_level": 0, "ruderboot_level": 0, "schiff_level": 0}})",
         // Steps 1 and 2 do not run for a version-2 document.
         {"equipment/boot_level", "audio/effekte", "sightings", "shells"}},
        {"step 1 adds keys but fills nothing inside",
         R"({"equipment": {"camera_level": 3}})",
         R"({"equipment": {"camera_level": 3, "ruderboot_level": 0}, "shells": 0, "tour": {}})",
         {"equipment/suit_level", "equipment/lens"}},
        {"existing keys are kept",
         R"({"save_version": 3, "statistik": {"x": 1}, "erfolge": ["a"]})",
         R"({"statistik": {"x": 1}, "erfolge": ["a"]})",
         {"statistik/tauchgaenge"}},
        {"newer format passes",
         R"({"save_version": 9, "booster": 4, "neu": 1})",
         R"({"save_version": 9, "booster": 4, "neu": 1})",
         {"shells"}},
        {"booster list untouched",
         R"({"save_version": 6, "booster": [{"art": "pro", "bis": -1}]})",
         R"({"save_version": 8})",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Value out = migrated(json(c.input));
        expect_subset(out, json(c.expected_subset), "");
        for (const auto& path : c.absent_paths) {
            const auto slash = path.find('/');
            const Value& parent = slash == std::string::npos ? out : out[path.substr(0, slash)];
            EXPECT_FALSE(parent.contains(path.substr(slash == std::string::npos ? 0 : slash + 1)))
                << path;
        }
    }
}

// Ties the chain of steps to default_data(): a key or value that only one of them yields fails
// here, so a change to the new game needs a matching change in the steps.
TEST(SaveSystemMigrate, EmptyDocumentBecomesTheNewGame) {
    EXPECT_TRUE(engine::values_equal(migrated(Value::object()), SaveSystem::default_data()));
    // The key order of the new game survives too (written files stay stable).
    EXPECT_EQ(engine::to_json_text(migrated(Value::object())),
              engine::to_json_text(SaveSystem::default_data()));
}

// The count 3 turns into three entries of kind "klein", each with bis at 1,700,000,000 + 10,800 =
// 1,700,010,800 seconds.
TEST(SaveSystemMigrate, FoodCountBecomesEntriesExpiringInThreeHours) {
    const Value out = migrated(json(R"({"save_version": 6, "booster": 3})"));
    ASSERT_EQ(out["booster"].size(), 3u);
    for (const auto& entry : out["booster"]) {
        EXPECT_EQ(entry["art"], "klein");
        EXPECT_DOUBLE_EQ(entry["bis"].get<double>(), kNow + 3 * 3600);
    }
    // A booster that is already a list passes through unchanged. Its bis of 5.0 lies long before
    // kNow, so the step does not drop expired entries either.
    const Value list = json(R"({"save_version": 6, "booster": [{"art": "super", "bis": 5.0}]})");
    EXPECT_EQ(migrated(list)["booster"], list["booster"]);
    // Absent counts as 0; a broken count neither goes negative nor exhausts memory.
    EXPECT_TRUE(migrated(json(R"({"save_version": 6})"))["booster"].empty());
    EXPECT_TRUE(migrated(json(R"({"save_version": 6, "booster": -4})"))["booster"].empty());
    // 1e15 is far above the cap, so the length of the list has to come from kMaxMigratedBoosters
    // and not from the stored count.
    EXPECT_EQ(migrated(json(R"({"save_version": 6, "booster": 1e15})"))["booster"].size(),
              static_cast<std::size_t>(SaveSystem::kMaxMigratedBoosters));
}

TEST(SaveSystemMigrate, LeavesTheArgumentAsItWas) {
    const Value doc =
        json(R"({"save_version": 5, "equipment": {"boot_level": 2}, "treasure_coins": 1})");
    // The copy is taken before the call, since afterwards there would be nothing left to compare
    // the argument with.
    const Value before = doc;
    migrated(doc);
    EXPECT_EQ(doc, before);
}

TEST(SaveSystemMigrate, RefusesWhatIsNoObject) {
    // All four texts are valid JSON, so the refusal comes from migrate_at and not from the parser.
    // Even null is turned down instead of being treated as an empty document.
    for (const char* text : {"[]", "42", "\"x\"", "null"}) {
        EXPECT_FALSE(SaveSystem::migrate_at(json(text), kNow).has_value()) << text;
    }
}

// An old document whose steps would reach into a key that is no object keeps
// the rest of its progress; only that key starts afresh.
TEST(SaveSystemMigrate, BrokenKeysOfAnOldDocumentTakeTheirNewGameValue) {
    // Each row pairs a document with the keys that must be replaced and reported. All of them
    // carry 40 shells as the progress that has to survive.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {R"({"save_version": 5, "shells": 40, "profil": [], "worlds": {"w": {"stars": 2}}})",
         {"profil"}},
        {R"({"save_version": 2, "shells": 40, "audio": 3, "worlds": [1]})", {"audio", "worlds"}},
        {R"({"shells": 40, "equipment": "x", "profil": null})", {"profil", "equipment"}},
    };
    for (const auto& [text, broken] : cases) {
        SCOPED_TRACE(text);
        std::vector<std::string> repaired;
        const auto out = SaveSystem::migrate_at(json(text), kNow, &repaired);
        ASSERT_TRUE(out);
        EXPECT_EQ(engine::as_int((*out)["shells"]), 40);
        EXPECT_EQ(engine::as_int((*out)["save_version"]), 8);
        // The order in which repaired lists the keys is left open, so both lists are sorted first.
        // Duplicates stay in, which means a key reported twice still fails.
        std::vector<std::string> sorted_repaired = repaired;
        std::vector<std::string> sorted_broken = broken;
        std::sort(sorted_repaired.begin(), sorted_repaired.end());
        std::sort(sorted_broken.begin(), sorted_broken.end());
        EXPECT_EQ(sorted_repaired, sorted_broken);
        for (const std::string& key : broken)
            EXPECT_TRUE((*out)[key].is_object()) << key;
    }
    EXPECT_EQ(engine::as_int(migrated(json(cases[0].first))["worlds"]["w"]["stars"]), 2);
    // The number 7 holds no levels to convert, so the whole equipment comes from the new game,
    // with camera_level 1 and schiff_level 0.
    const Value gear = migrated(json(R"({"save_version": 4, "equipment": 7})"))["equipment"];
    EXPECT_EQ(engine::as_int(gear["camera_level"]), 1);
    EXPECT_EQ(engine::as_int(gear["schiff_level"]), 0);
    // From version 6 on no step reaches into those keys: they stay as they are.
    std::vector<std::string> repaired;
    const auto newer =
        SaveSystem::migrate_at(json(R"({"save_version": 6, "equipment": []})"), kNow, &repaired);
    ASSERT_TRUE(newer);
    EXPECT_TRUE((*newer)["equipment"].is_array());
    EXPECT_TRUE(repaired.empty());
}

// The folder belongs to the fixture and so outlives the SaveSystem objects that are local to a
// test body.
class SaveSystemFiles : public ::testing::Test {
protected:
    std::filesystem::path save() const { return dir.path() / SaveSystem::kFileName; }
    // Gives a new object on the same path and the fixed clock. Calling it a second time shows what
    // a restarted game would find on disk.
    SaveSystem make() const {
        return SaveSystem(save(), [] { return kNow; });
    }
    // Spelled out instead of asking SaveSystem for its path, so a changed file name shows up as a
    // failing test rather than moving along unnoticed.
    std::filesystem::path backup() const { return dir.path() / "pondrel_save.json.bak"; }
    std::filesystem::path unreadable() const { return dir.path() / "pondrel_save.json.unlesbar"; }
    // The marker text lets a file that does not exist take part in a plain string comparison,
    // which the checks for files set aside rely on.
    std::string text_of(const std::filesystem::path& p) const {
        return engine::read_text(p).value_or("<missing>");
    }
    // Reads the file without SaveSystem, so neither migration nor the fallback to the backup can
    // hide what is really on disk. A missing or broken file gives a default Value.
    Value loaded_from(const std::filesystem::path& p) const {
        return engine::parse_json(text_of(p)).value_or(Value());
    }
    // Saves shells 7, then 8: the backup holds 7. Gives the backup's text.
    std::string two_generations() const {
        // The first save finds no earlier file and makes no backup; the second one moves the text
        // with 7 into the backup before 8 takes its place.
        SaveSystem first = make();
        first.load_game();
        first.data()["shells"] = 7;
        EXPECT_TRUE(first.save_game());
        first.data()["shells"] = 8;
        EXPECT_TRUE(first.save_game());
        return text_of(first.backup_path());
    }
    glimmaro::test::TempDir dir;
};

TEST_F(SaveSystemFiles, FirstLaunchWritesNothingUntilTheFirstSave) {
    SaveSystem s = make();
    s.load_game();
    EXPECT_EQ(s.data(), SaveSystem::default_data());
    EXPECT_FALSE(engine::file_exists(save()));

    s.data()["shells"] = 12;
    ASSERT_TRUE(s.save_game());
    EXPECT_FALSE(engine::file_exists(s.backup_path()));
    const std::string text = text_of(save());
    // Also fixes the layout of the file: top-level keys stand on their own line behind one tab.
    EXPECT_NE(text.find("\n\t\"shells\": 12"), std::string::npos) << text;

    SaveSystem again = make();
    again.load_game();
    EXPECT_EQ(engine::as_int(again.data()["shells"]), 12);
}

// Without a backup, "{}" counts as a new game, and the save that follows neither rotates it nor
// sets it aside. With a good backup present the same text is treated as a broken save, as a later
// test shows.
TEST_F(SaveSystemFiles, TwoCharacterFileIsANewGameAndNoBackup) {
    engine::write_text(save(), "{}");
    SaveSystem s = make();
    s.load_game();
    EXPECT_TRUE(engine::values_equal(s.data(), SaveSystem::default_data()));
    EXPECT_EQ(text_of(save()), "{}");  // the old version stays on disk until a save
    ASSERT_TRUE(s.save_game());
    EXPECT_FALSE(engine::file_exists(s.backup_path()));
    EXPECT_FALSE(engine::file_exists(s.unreadable_path()));
}

TEST_F(SaveSystemFiles, BackupHoldsWhatThePreviousSaveWrote) {
    SaveSystem s = make();
    s.load_game();
    s.data()["shells"] = 1;
    ASSERT_TRUE(s.save_game());
    const std::string first = text_of(save());
    s.data()["shells"] = 2;
    ASSERT_TRUE(s.save_game());
    // Compares text rather than values, so the backup has to be the earlier file exactly and not a
    // rewritten form of it.
    EXPECT_EQ(text_of(s.backup_path()), first);
}

TEST_F(SaveSystemFiles, OldDocumentLoadsMigratedAndStaysOldOnDisk) {
    const std::string old =
        R"({"save_version": 5, "shells": 40.0, "equipment": {"boot_level": 2}})";
    engine::write_text(save(), old);
    SaveSystem s = make();
    s.load_game();
    EXPECT_EQ(engine::as_int(s.data()["save_version"]), 8);
    EXPECT_EQ(engine::as_int(s.data()["equipment"]["schiff_level"]), 3);
    // Migration happens in memory only. A player who starts the game and quits without saving
    // keeps the old document.
    EXPECT_EQ(text_of(save()), old);
}

// An unreadable save must never cost the player the last good generation.
TEST_F(SaveSystemFiles, UnreadableSaveFallsBackToTheBackupAndNeverReplacesIt) {
    const std::string good_backup = two_generations();
    // Nests 70,000 arrays, a depth at which a parser that recurses without a limit could run out
    // of stack. The second form hides the same depth inside an object that looks like a save at
    // first.
    const std::string deep = std::string(70'000, '[') + std::string(70'000, ']');
    const std::string deep_object = "{\"shells\": " + deep + "}";
    std::string too_many = "{\"shells\": [0";
    // Together with the leading 0 the array holds kMaxValues + 1 numbers, just over the limit.
    for (std::size_t i = 0; i < SaveSystem::kMaxValues; ++i)
        too_many += ",0";
    too_many += "]}";

    for (const std::string& broken :
         {std::string("{\"shells\": 9"), std::string("[1, 2, 3]"), std::string("17"),
          std::string("{}"), std::string("{\"nichts\": 1}"), std::string("\"text\""), deep,
          deep_object, too_many}) {
        SCOPED_TRACE(broken.substr(0, 20));
        // Clears the file set aside in the previous round. Without this, the short text "{}" would
        // find an old file where none is expected.
        std::filesystem::remove(unreadable());
        engine::write_text(save(), broken);
        engine::LogCapture log;
        SaveSystem s = make();
        s.load_game();
        EXPECT_EQ(engine::as_int(s.data()["shells"]), 7);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Speicherstand unlesbar"));
        EXPECT_EQ(text_of(save()), broken);  // loading writes nothing

        ASSERT_TRUE(s.save_game());
        EXPECT_EQ(text_of(s.backup_path()), good_backup);
        // Like the backup rule, text of 2 characters or fewer is not worth keeping.
        const bool kept = broken.size() > 2;
        EXPECT_EQ(text_of(unreadable()), kept ? broken : "<missing>");
        // This save rotates the one written just above into the backup. That text has to equal
        // good_backup exactly, because the next round compares against it again.
        ASSERT_TRUE(s.save_game());
        EXPECT_EQ(engine::as_int(loaded_from(s.backup_path())["shells"]), 7);
    }
}

// Whatever keeps the save itself from being read, the backup is used, and
// the new game that did not start never rotates over it.
TEST_F(SaveSystemFiles, SaveThatIsMissingAFolderOrADanglingLinkGivesWayToTheBackup) {
    const std::string good_backup = two_generations();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"missing", [&] { std::filesystem::remove(save()); }},
        {"folder", [&] { std::filesystem::create_directory(save()); }},
        {"dangling link",
         [&] { std::filesystem::create_symlink(dir.path() / "nirgends.json", save()); }},
    };
    for (const auto& [name, make_broken] : cases) {
        SCOPED_TRACE(name);
        // Uses remove_all because a round may have left a folder here, and it is no error if
        // nothing is there. The backup is rewritten below since the round before ended with 70 in
        // it.
        std::filesystem::remove_all(save());
        std::filesystem::remove_all(unreadable());
        engine::write_text(backup(), good_backup);
        make_broken();
        engine::LogCapture log;
        SaveSystem s = make();
        s.load_game();
        EXPECT_EQ(engine::as_int(s.data()["shells"]), 7);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Sicherungskopie"));

        s.data()["shells"] = 70;
        ASSERT_TRUE(s.save_game());
        // What stood in the place of the save was no save, so the first write leaves the backup
        // alone. The second write rotates as usual: 70 goes to the backup and 71 to the save.
        EXPECT_EQ(text_of(backup()), good_backup);
        s.data()["shells"] = 71;
        ASSERT_TRUE(s.save_game());
        EXPECT_EQ(engine::as_int(loaded_from(backup())["shells"]), 70);
        EXPECT_EQ(engine::as_int(loaded_from(save())["shells"]), 71);
    }
}

TEST_F(SaveSystemFiles, NewGameKeepsAnUnreadableBackupAside) {
    engine::write_text(save(), "{\"shells\": 9");
    engine::write_text(backup(), "{\"shells\": 8");
    SaveSystem s = make();
    s.load_game();
    EXPECT_EQ(s.data(), SaveSystem::default_data());
    ASSERT_TRUE(s.save_game());
    // The second save puts the first one in the backup's place, so the broken backup has to be out
    // of the way by then. Save and backup are set aside under different names and neither text is
    // lost.
    ASSERT_TRUE(s.save_game());
    EXPECT_EQ(text_of(s.unreadable_backup_path()), "{\"shells\": 8");
    EXPECT_EQ(text_of(unreadable()), "{\"shells\": 9");
}

TEST_F(SaveSystemFiles, OldSaveWithABrokenKeyKeepsItsProgressAndTheOriginalAside) {
    const std::string old = R"({"save_version": 5, "shells": 40, "audio": "laut",
        "worlds": {"korallenriff_1": {"stars": 2}}})";
    engine::write_text(save(), old);
    engine::LogCapture log;
    SaveSystem s = make();
    s.load_game();
    EXPECT_EQ(engine::as_int(s.data()["shells"]), 40);
    EXPECT_EQ(engine::as_int(s.data()["worlds"]["korallenriff_1"]["stars"]), 2);
    EXPECT_EQ(s.data()["audio"], SaveSystem::default_data()["audio"]);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "audio"));
    ASSERT_TRUE(s.save_game());
    // Repairing audio dropped the value "laut", so the untouched original text is kept aside once
    // the repaired document is written.
    EXPECT_EQ(text_of(unreadable()), old);
    EXPECT_EQ(engine::as_int(loaded_from(save())["shells"]), 40);
}

TEST_F(SaveSystemFiles, UnreadableSaveWithoutBackupStartsANewGame) {
    engine::write_text(save(), "not json at all");
    engine::LogCapture log;
    SaveSystem s = make();
    s.load_game();
    EXPECT_EQ(s.data(), SaveSystem::default_data());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Speicherstand unlesbar, starte neu."));
}

TEST_F(SaveSystemFiles, WriteFailureIsLoggedAndKeepsTheDocument) {
    // A plain file in the place of the parent folder makes the write fail for every user, while
    // withdrawn permissions would not stop an administrator account.
    engine::write_text(dir.path() / "blocker", "a file where a folder should be");
    SaveSystem s(dir.path() / "blocker" / SaveSystem::kFileName, [] { return kNow; });
    int failures = 0;
    s.write_failed.connect([&] { ++failures; });
    {
        engine::LogCapture log;
        s.load_game();
    }
    // Known before the first dive, not only after it.
    EXPECT_FALSE(s.writable());
    s.data()["shells"] = 5;
    // A fresh capture, so the error has to come from save_game and not from the load before it.
    // The failure count of 1 covers both calls, and the unsaved 5 shells stay in memory.
    engine::LogCapture log;
    EXPECT_FALSE(s.save_game());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Speicherstand nicht schreibbar: " + s.save_path().string()));
    EXPECT_EQ(engine::as_int(s.data()["shells"]), 5);
    EXPECT_EQ(failures, 1);
}

// Kills during a save leave their temporary files; the next start clears them.
TEST_F(SaveSystemFiles, StartRemovesTemporaryFilesOfKilledSaves) {
    // Both names end in ".tmp", a number, an underscore and another number, and they belong to
    // different files, so the clean-up covers the folder and not just the save. The three names
    // written next each miss a part of that pattern and have to stay.
    for (const char* name : {"pondrel_save.json.tmp99999999_0", "remote_values.json.tmp4_12"})
        engine::write_text(dir.path() / name, "{");
    for (const char* name : {"notiz.tmp", "a.tmp12", "a.tmpx_1"})
        engine::write_text(dir.path() / name, "mine");
    SaveSystem s = make();
    s.load_game();
    EXPECT_EQ(engine::list_files(dir.path()),
              (std::vector<std::string>{"a.tmp12", "a.tmpx_1", "notiz.tmp"}));
}

// A save cut off between writing the new text and putting it in place
// (crash, full disk) leaves the previous save whole and loadable.
TEST_F(SaveSystemFiles, InterruptedSaveLeavesThePreviousSaveLoadable) {
    SaveSystem s = make();
    s.load_game();
    s.data()["shells"] = 100;
    ASSERT_TRUE(s.save_game());
    const std::string previous = text_of(save());

    s.data()["shells"] = 200;
    // The switch is not tied to an object and stays on until it is turned off. The check in
    // between is an EXPECT for that reason: an ASSERT could leave the test early, and later saves
    // would fail too.
    engine::set_fail_renames_for_tests(true);
    {
        engine::LogCapture log;
        EXPECT_FALSE(s.save_game());
    }
    engine::set_fail_renames_for_tests(false);

    EXPECT_EQ(text_of(save()), previous);
    SaveSystem reloaded = make();
    reloaded.load_game();
    EXPECT_EQ(engine::as_int(reloaded.data()["shells"]), 100);
    for (const auto& name : engine::list_files(dir.path())) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;  // no half files left behind
    }
}

}  // namespace
}  // namespace glimmaro
