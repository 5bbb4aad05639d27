/*
 * Checks a sectioned key = value text format in both directions. Values set in memory must come
 * back from a file with the same kind and in the same order. Damaged lines cost only themselves
 * and a warning with their line number, while set() refuses whatever the format could not read
 * back.
 */
#include "engine/io/ConfigFile.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

using engine::ConfigFile;
using engine::Value;

TEST(ConfigFile, RoundTripKeepsKindsAndOrder) {
    glimmaro::test::TempDir dir;
    const auto path = dir.path() / "geraet.cfg";
    ConfigFile out;
    out.set("leistung", "version", 2);
    out.set("leistung", "bilder_je_sekunde", 60.0);
    out.set("leistung", "letzte_messung", 58.3);
    out.set("leistung", "schirm", "1920x1080");
    // Quotes, a backslash and a line break would each end or distort the value unless they are
    // escaped on writing.
    out.set("leistung", "grafik", "Mesa \"llvmpipe\" \\ 2\nzweite Zeile");
    out.set("anderes", "an", true);
    // Has to be written with quotes; a bare 12 would come back as a number.
    out.set("anderes", "zahl_als_text", "12");
    ASSERT_TRUE(out.save(path));

    ConfigFile in;
    ASSERT_TRUE(in.load(path));
    EXPECT_EQ(in.sections(), (std::vector<std::string>{"leistung", "anderes"}));
    EXPECT_EQ(in.keys("leistung"),
              (std::vector<std::string>{"version", "bilder_je_sekunde", "letzte_messung", "schirm",
                                        "grafik"}));
    EXPECT_TRUE(in.get("leistung", "version").is_number_integer());
    EXPECT_EQ(in.get("leistung", "version"), 2);
    // A whole real stays a real, so a reader can tell 60.0 from 60.
    EXPECT_TRUE(in.get("leistung", "bilder_je_sekunde").is_number_float());
    EXPECT_DOUBLE_EQ(in.get("leistung", "letzte_messung").get<double>(), 58.3);
    EXPECT_EQ(in.get("leistung", "grafik"), "Mesa \"llvmpipe\" \\ 2\nzweite Zeile");
    EXPECT_EQ(in.get("anderes", "an"), true);
    EXPECT_EQ(in.get("anderes", "zahl_als_text"), "12");
    // The third argument is returned when the key is missing, and likewise, in the next check,
    // when the whole section is.
    EXPECT_EQ(in.get("leistung", "fehlt", -1), -1);
    EXPECT_EQ(in.get("fehlt", "version", -1), -1);
    EXPECT_EQ(in.to_text(), out.to_text());
}

TEST(ConfigFile, BrokenLinesAreSkippedAndTheRestKept) {
    engine::LogCapture log;
    ConfigFile cfg;
    // The second argument names the source in warnings, and lines count from 1: the one without an
    // equals sign is the 5th, the unclosed header the 11th.
    cfg.parse(
        "; comment\n"
        "# comment\n"
        "[leistung]\n"
        "version = 2\n"
        "no equals sign\n"
        "=5\n"
        "grafik=\"unterminated\n"
        "schirm=\"800x600\" trailing\n"
        "stufe=1\r\n"
        "frei = plain words\n"
        "[kaputt\n"
        "verloren=1\n"
        "[zweiter]\n"
        "x=-3\n",
        "test.cfg");
    EXPECT_EQ(cfg.get("leistung", "version"), 2);
    // This line ends in \r\n; the \r must be dropped for the value to read as the number 1.
    EXPECT_EQ(cfg.get("leistung", "stufe"), 1);
    EXPECT_EQ(cfg.get("leistung", "frei"), "plain words");
    EXPECT_FALSE(cfg.has("leistung", "grafik"));
    EXPECT_FALSE(cfg.has("leistung", "schirm"));
    // A broken header still ends the section before it. Otherwise the keys below it would slip
    // into "leistung" and could overwrite values there.
    EXPECT_FALSE(cfg.has("leistung", "verloren"));
    EXPECT_EQ(cfg.get("zweiter", "x"), -3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "test.cfg:5"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "test.cfg:11"));
}

TEST(ConfigFile, MissingOrOversizedFileLoadsEmpty) {
    glimmaro::test::TempDir dir;
    engine::LogCapture log;
    ConfigFile cfg;
    cfg.set("a", "b", 1);
    EXPECT_FALSE(cfg.load(dir.path() / "none.cfg"));
    // A failed load also clears what was set before, so no old values pass for the file's content.
    EXPECT_TRUE(cfg.sections().empty());

    const auto big = dir.path() / "big.cfg";
    // One byte over the limit. As a single long comment the content would do no harm, so only its
    // size can make the load fail.
    ASSERT_TRUE(engine::write_text(big, std::string(ConfigFile::kMaxBytes + 1, '#')));
    EXPECT_FALSE(cfg.load(big));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "big.cfg"));
}

TEST(ConfigFile, RefusesWhatCouldNotBeReadBack) {
    engine::LogCapture log;
    ConfigFile cfg;
    // Written out, "a=b" would split at its first equals sign and come back as key "a". In the
    // same way a bracket would end the section header early, and a line break would cut the key in
    // two.
    EXPECT_FALSE(cfg.set("s", "a=b", 1));
    EXPECT_FALSE(cfg.set("s", "", 1));
    EXPECT_FALSE(cfg.set("s]", "k", 1));
    EXPECT_FALSE(cfg.set("s", "line\nbreak", 1));
    EXPECT_FALSE(cfg.set("s", "k", Value::array()));
    EXPECT_FALSE(cfg.set("s", "k", std::nan("")));
    // A refused value must not leave its section behind either: "s" was named in most of these
    // calls and still does not exist.
    EXPECT_TRUE(cfg.sections().empty());
}
