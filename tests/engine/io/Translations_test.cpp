/*
 * Covers the path from a .po file to the text on screen: parsing the entries, picking a catalog
 * for a locale code, looking up a key, choosing a plural form and filling placeholders. At each
 * stage something missing falls back instead of failing, from region to language, from there to
 * English, and at last to the key itself. The free functions tr and tr_count go through one active
 * instance, a global pointer that the tests set back to null. Most texts come from fixture
 * folders; some tests write their own small catalogs.
 */
#include "engine/io/Translations.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

using engine::Translations;

namespace {

// The result of set_locale isn't checked here, so a missing fixture shows up as wrong texts in the
// tests that use it.
Translations german() {
    Translations t(glimmaro::test::fixture("translations"));
    t.set_locale("de");
    return t;
}

}  // namespace

TEST(Translations, PoEntriesEscapesAndSkippedKinds) {
    engine::LogCapture log;
    const Translations t = german();
    struct Case {
        const char* key;
        const char* text;  // nullptr: no translation, the key shows
    };
    const Case cases[] = {
        {"UI_BEENDEN_TITEL", "Spiel beenden?"},
        {"ESCAPES", "Er sagte \"Hallo\"\nund ging. Pfad: C:\\Tauchen\t!"},
        {"UNSICHER", nullptr},  // fuzzy
        {"LEER", nullptr},      // untranslated
        {"FORMAT_FLAG", "bleibt"},
        {"OHNE_LEERZEILE", "direkt danach"},
        {"MIT_KONTEXT", "mit Kontext"},
        {"MEHRZAHL", "ein Fisch"},
        {"KAPUTT", nullptr},
        {"NACH_KAPUTT", "geht weiter"},
        {"ALT", nullptr},  // obsolete
        {"ARABISCH_ZIFFERN", "\xd9\xa3 \xd9\x86\xd8\xac\xd9\x88\xd9\x85"},
        {"", ""},  // the header is no entry
        {"GIBT_ES_NICHT", nullptr},
    };
    for (const auto& c : cases) {
        // A null text and an empty one both count as untranslated. They differ in the next check:
        // null expects the key back, while the empty key expects an empty string and not the
        // header's text.
        EXPECT_EQ(t.has_translation(c.key), c.text != nullptr && *c.text) << c.key;
        EXPECT_EQ(t.tr(c.key), c.text ? c.text : c.key) << c.key;
    }
    // The number is a line in the fixture, so adding or removing lines above the broken entry in
    // de.po breaks this check.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "de.po:43"));
}

TEST(Translations, PlaceholdersAreFilledInOnePass) {
    using Fill = Translations::Fill;
    struct Case {
        const char* pattern;
        Fill fill;
        const char* expected;
    };
    // Only a closed pair of braces around a known name is replaced. In "{ {{n}} {" that is the
    // inner {n}, which leaves {7} with the outer braces kept; an unclosed "{n" and an unknown name
    // stay as written. "{}" counts as a placeholder with an empty name.
    const Case cases[] = {
        {"{count} von {count}", {{"count", 3}}, "3 von 3"},
        {"{a}{b}", {{"a", "{b}"}, {"b", "x"}}, "{b}x"},  // a filled value is not expanded again
        {"{self}", {{"self", "{self}"}}, "{self}"},
        {"{unbekannt} {n}", {{"n", 2.5}}, "{unbekannt} 2.5"},
        {"{ {{n}} {", {{"n", "7"}}, "{ {7} {"},
        {"{}", {{"", "leer"}}, "leer"},
        {"ohne", {}, "ohne"},
        {"{n", {{"n", 1}}, "{n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translations::format(c.pattern, c.fill), c.expected) << c.pattern;

    const Translations t = german();
    // The value for biom itself contains {count}. It has to appear literally, although count is
    // among the fills.
    EXPECT_EQ(t.tr("MISSION_FOTOS", {{"count", 4}, {"biom", "Korallen {count}"}}),
              "Fotografiere 4 Arten in Korallen {count}");
    // A missing key serves as its own pattern, so its placeholders are filled too.
    EXPECT_EQ(t.tr("FEHLT_{n}", {{"n", 1}}), "FEHLT_1");
}

TEST(Translations, LocaleFallbackAndDirection) {
    engine::LogCapture log;
    Translations t(glimmaro::test::fixture("translations"));
    // No locale has been set yet, so there is no catalog and the key comes back.
    EXPECT_EQ(t.tr("UI_BEENDEN_TITEL"), "UI_BEENDEN_TITEL");

    for (const char* code : {"de_DE", "de-AT", "de_CH.UTF-8"}) {
        ASSERT_TRUE(t.set_locale(code));
        EXPECT_EQ(t.tr("UI_BEENDEN_TITEL"), "Spiel beenden?") << code;
        EXPECT_FALSE(t.is_rtl());
    }
    // The encoding suffix is dropped but the region is kept, even though the texts came from the
    // catalog for plain "de".
    EXPECT_EQ(t.locale(), "de_CH");

    ASSERT_TRUE(t.set_locale("ar"));
    EXPECT_TRUE(t.is_rtl());
    EXPECT_EQ(t.tr("UI_BEENDEN_TITEL"), "UI_BEENDEN_TITEL");  // the old catalog is gone
    EXPECT_EQ(t.tr("UI_BEENDEN_JA"), "\xd9\x86\xd8\xb9\xd9\x85");

    // No file for it: English is shown, and the code is still taken, so the
    // direction follows it.
    for (const char* code : {"he_IL", "fr", "xx"}) {
        ASSERT_TRUE(t.set_locale(code));
        EXPECT_EQ(t.tr("UI_BEENDEN_JA"), "Yes") << code;
        EXPECT_EQ(t.tr("UI_BEENDEN_TITEL"), "UI_BEENDEN_TITEL") << code;
    }
    ASSERT_TRUE(t.set_locale("he_IL"));
    EXPECT_TRUE(t.is_rtl());
    // Without English either, the keys show.
    Translations bare(glimmaro::test::fixture("core"));
    ASSERT_TRUE(bare.set_locale("fr"));
    EXPECT_EQ(bare.tr("UI_BEENDEN_JA"), "UI_BEENDEN_JA");

    // A refused code must leave the previous locale in place. "_x" is refused because nothing
    // stands before the separator.
    for (const char* bad : {"../de", "de/../../x", "", "de de", "_x"}) {
        EXPECT_FALSE(t.set_locale(bad)) << bad;
        EXPECT_EQ(t.locale(), "he_IL");
    }
    // The whole language part is compared, without regard to case: "HE" matches, while "arn" does
    // not although it begins with "ar".
    for (const char* code : {"ar_EG", "fa", "ur_PK", "HE"})
        EXPECT_TRUE(Translations::is_rtl_locale(code)) << code;
    for (const char* code : {"en", "de", "arn", "hu", ""})
        EXPECT_FALSE(Translations::is_rtl_locale(code)) << code;
}

TEST(Translations, DefaultFolderIsThePackagedOne) {
    const auto saved = engine::DataRoots::packaged();
    glimmaro::test::TempDir dir;
    // This ASSERT can leave the test early, so it stands before the global root is changed.
    ASSERT_TRUE(engine::write_text_atomic(dir.path() / "translations" / "fr.po",
                                          "msgid \"JA\"\nmsgstr \"oui\"\n"));
    engine::DataRoots::set_packaged(dir.path());
    Translations t;
    t.set_locale("fr_FR");
    // The root is restored before the check. The text still has to be found, so set_locale must
    // have loaded the catalog by then.
    engine::DataRoots::set_packaged(saved);
    EXPECT_EQ(t.tr("JA"), "oui");
}

TEST(Translations, ActiveInstanceServesTheShorthands) {
    // Without an active instance the shorthands show the key, and still fill its placeholders.
    Translations::set_active(nullptr);
    EXPECT_EQ(engine::tr("UI_BEENDEN_TITEL"), "UI_BEENDEN_TITEL");
    EXPECT_EQ(engine::tr("A {n}", {{"n", 1}}), "A 1");
    Translations t = german();
    Translations::set_active(&t);
    EXPECT_EQ(engine::tr("UI_BEENDEN_TITEL"), "Spiel beenden?");
    // t is a local object, so the global pointer must be cleared before it goes out of scope.
    Translations::set_active(nullptr);
}

TEST(Translations, ACountPicksItsPluralFormWhereTheLocaleHasOne) {
    struct Fall {
        std::int64_t n;
        const char* ar;
        const char* de;
    };
    // Arabic has forms of its own for 0, 1 and 2. Beyond that the remainder by 100 decides: 3 to
    // 10 is few, 11 to 99 is many, the rest is other. So 103 leaves 3 and is few, 111 leaves 11
    // and is many, and 102 leaves 2 but is other.
    for (const Fall& f :
         {Fall{0, "zero", "other"}, Fall{1, "one", "one"}, Fall{2, "two", "other"},
          Fall{3, "few", "other"}, Fall{10, "few", "other"}, Fall{11, "many", "other"},
          Fall{99, "many", "other"}, Fall{100, "other", "other"}, Fall{102, "other", "other"},
          Fall{103, "few", "other"}, Fall{111, "many", "other"}}) {
        EXPECT_EQ(Translations::plural_form("ar_EG", f.n), f.ar) << f.n;
        EXPECT_EQ(Translations::plural_form("de", f.n), f.de) << f.n;
    }

    glimmaro::test::TempDir dir;
    // A plural form is stored under the key with the form's name as suffix. 2 finds FOTOS_two and
    // 7 finds FOTOS_few; 12 would need FOTOS_many, which isn't here, and so takes FOTOS.
    ASSERT_TRUE(engine::write_text_atomic(dir.path() / "ar.po",
                                          "msgid \"FOTOS\"\nmsgstr \"{n} صورة\"\n\n"
                                          "msgid \"FOTOS_two\"\nmsgstr \"صورتان\"\n\n"
                                          "msgid \"FOTOS_few\"\nmsgstr \"{n} صور\"\n"));
    Translations t(dir.path());
    ASSERT_TRUE(t.set_locale("ar"));
    EXPECT_EQ(t.tr_count("FOTOS", 2, {{"n", 2}}), "صورتان");
    EXPECT_EQ(t.tr_count("FOTOS", 7, {{"n", 7}}), "7 صور");
    // A form without its own text takes the key's.
    EXPECT_EQ(t.tr_count("FOTOS", 12, {{"n", 12}}), "12 صورة");
    // When neither the form nor the key has a text, the plain key is shown, without a suffix.
    EXPECT_EQ(t.tr_count("FEHLT", 2, {}), "FEHLT");
    Translations::set_active(nullptr);
    EXPECT_EQ(engine::tr_count("FOTOS", 2, {{"n", 2}}), "FOTOS");
}

TEST(Translations, PackagedFilesReadCleanly) {
    const auto folder = glimmaro::test::source_dir() / "translations";
    const auto files = engine::list_files(folder);
    if (files.empty())
        GTEST_SKIP() << "no packaged translations yet";
    // Takes whatever the folder holds, so a file of another kind placed there is parsed as a
    // catalog too.
    for (const auto& name : files) {
        // A fresh capture for each file ties every logged line to the file that caused it. Any
        // line fails the test, whatever its level.
        engine::LogCapture log;
        const auto text = engine::read_text(folder / name);
        ASSERT_TRUE(text) << name;
        EXPECT_FALSE(Translations::parse_po(*text, name).empty()) << name;
        for (const auto& line : log.lines())
            ADD_FAILURE() << line.text;
    }
}
