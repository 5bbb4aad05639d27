/*
 * Runs the file helpers against a temporary folder: which names may become part of a path, what an
 * atomic write leaves on disk when its rename fails, and how listings and limited reads answer.
 * Failure is a false or empty result, and for a refused child name also a captured warning that
 * carries the caller's label.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "support/TestPaths.h"

using glimmaro::test::TempDir;

TEST(Files, SafeNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {{"korallenriff_1", true}, {"a", true},    {"", false},
                          {"../x", false},          {"A", false},   {"a b", false},
                          {"a/b", false},           {"a.b", false}, {"\xc3\xa4", false}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::is_safe_name(c.name), c.safe) << c.name;

    engine::LogCapture log;
    EXPECT_FALSE(engine::safe_child("/tmp", "../etc", ".json", "Art"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Art"));
    EXPECT_EQ(*engine::safe_child("/tmp", "hai", ".png", "Art"), "/tmp/hai.png");
}

TEST(Files, AtomicWriteKeepsOldFileWhenRenameFails) {
    TempDir dir;
    const auto path = dir.path() / "sub" / "save.json";
    // Nothing here creates "sub", so the write has to make the parent folder itself.
    ASSERT_TRUE(engine::write_text_atomic(path, "old"));
    engine::LogCapture log;
    // The switch outlasts this call, so it must be off again before the last write. The check in
    // between is an EXPECT, which lets the reset run even when it fails.
    engine::set_fail_renames_for_tests(true);
    EXPECT_FALSE(engine::write_text_atomic(path, "new"));
    engine::set_fail_renames_for_tests(false);
    EXPECT_EQ(*engine::read_text(path), "old");
    // No temporary file is left behind.
    EXPECT_EQ(engine::list_files(dir.path() / "sub"), std::vector<std::string>{"save.json"});
    ASSERT_TRUE(engine::write_text_atomic(path, "new"));
    EXPECT_EQ(*engine::read_text(path), "new");
}

TEST(Files, ListingIsSortedAndSeparatesFilesFromFolders) {
    TempDir dir;
    engine::write_text(dir.path() / "b.json", "{}");
    engine::write_text(dir.path() / "a.json", "{}");
    engine::make_dirs(dir.path() / "c");
    EXPECT_EQ(engine::list_files(dir.path()), (std::vector<std::string>{"a.json", "b.json"}));
    EXPECT_EQ(engine::list_dirs(dir.path()), std::vector<std::string>{"c"});
    EXPECT_TRUE(engine::list_files(dir.path() / "missing").empty());
    // "{}" is two bytes long: a limit of 1 refuses it and a limit of 2 still reads it, so the
    // limit is inclusive.
    EXPECT_FALSE(engine::read_text_limited(dir.path() / "a.json", 1));
    EXPECT_TRUE(engine::read_text_limited(dir.path() / "a.json", 2));
    EXPECT_TRUE(engine::modified_time(dir.path() / "a.json"));
    EXPECT_FALSE(engine::modified_time(dir.path() / "zzz"));
}
