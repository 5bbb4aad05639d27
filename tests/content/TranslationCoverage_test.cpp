// Every text key that the code or the content uses has a translation in
// each shipped locale, and each translation fills the same placeholders as
// the German text, the game's own voice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/io/Value.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

const char* const kLocales[] = {"de", "en", "ar"};

// The families of text keys; other upper-case literals (environment
// variables, log tags) are no keys.
const std::set<std::string> kKeyFamilies = {"UI",       "FISH",   "LEVEL",   "BIOME",  "GRADE",
                                            "RARITY",   "ERFOLG", "VARIANT", "FOTO",   "STERNE",
                                            "SEASON",   "LENS",   "VEHICLE", "STRAND", "DEKO",
                                            "ANSTRICH", "WERFT",  "INFO",    "FARBE"};

engine::Translations::Catalog catalog(const std::string& locale) {
    const auto path = test::data_dir() / "translations" / (locale + ".po");
    const auto text = engine::read_text(path);
    EXPECT_TRUE(text.has_value()) << path;
    return engine::Translations::parse_po(text.value_or(""), path.string());
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Key -> where it was met first.
using KeyUse = std::map<std::string, std::string>;

void note(KeyUse& keys, const std::string& key, const std::string& where) {
    keys.emplace(key, where);
}

// Literal keys in the game's sources: the argument of every tr("...") and
// every literal of a key family (keys handed to the interface kit). A literal
// that ends in "_" is a prefix that the code completes; the completed keys
// are listed below from the content.
void keys_in_sources(KeyUse& keys) {
    static const std::regex literal(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
    const auto src = test::source_dir() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string text = engine::read_text(entry.path()).value_or("");
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            const std::string key = (*it)[1];
            if (kKeyFamilies.count(key.substr(0, key.find('_'))))
                note(keys, key, std::filesystem::relative(entry.path(), src).string());
        }
    }
}

// Text keys of the content: every "name_key" and every other "..._key"
// field, and a badge's own "text".
void keys_in_value(KeyUse& keys, const Value& v, const std::string& where) {
    if (v.is_object()) {
        for (const auto& [field, child] : v.items()) {
            if (child.is_string() && field.ends_with("_key") && !child.get<std::string>().empty())
                note(keys, child.get<std::string>(), where + "/" + field);
            keys_in_value(keys, child, where + "/" + field);
        }
    } else if (v.is_array()) {
        for (const auto& child : v)
            keys_in_value(keys, child, where);
    }
}

Value document(const std::filesystem::path& path) {
    return engine::parse_json(engine::read_text(path).value_or("")).value_or(Value());
}

void keys_in_content(KeyUse& keys) {
    const auto content = test::data_dir() / "content";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            keys_in_value(keys, document(entry.path()),
                          std::filesystem::relative(entry.path(), content).string());
        }
    }
    // Keys the code builds from content values.
    for (const auto& badge : document(content / "achievements.json")) {
        const std::string kind = upper(engine::as_text(engine::member(badge, "art")));
        note(keys, "ERFOLG_KAT_" + kind, "achievements.json kind");
        note(keys, "ERFOLG_KAT_" + kind + "_TEXT", "achievements.json kind");
        const std::string own = engine::as_text(engine::member(badge, "text"));
        if (!own.empty())
            note(keys, own, "achievements.json text");
    }
    for (const auto& file : engine::list_files(content / "fish")) {
        const Value fish = document(content / "fish" / file);
        for (const auto& variant : engine::as_list(engine::member(fish, "variants")))
            note(keys, "VARIANT_" + upper(engine::as_text(variant)), "fish/" + file);
    }
    for (const char* rarity : {"haeufig", "ungewoehnlich", "selten", "sehr_selten", "phantom"})
        note(keys, "RARITY_" + upper(rarity), "rarity labels");
    for (const char* grade : {"keine", "bronze", "silber", "gold", "perfekt"})
        note(keys, "GRADE_" + upper(grade), "grade labels");
    for (const char* food : {"KLEIN", "PRO", "SUPER"}) {
        note(keys, std::string("UI_FUTTER_KURZ_") + food, "food strength");
        note(keys, std::string("UI_FUTTER_STAERKE_") + food, "food strength");
    }
}

std::set<std::string> placeholders(const std::string& text) {
    static const std::regex named(R"(\{([a-z_]+)\})");
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

TEST(TranslationCoverage, EveryUsedKeyIsTranslatedInEveryLocale) {
    KeyUse keys;
    keys_in_sources(keys);
    keys_in_content(keys);
    ASSERT_GT(keys.size(), 100u);
    for (const char* locale : kLocales) {
        const auto texts = catalog(locale);
        std::string missing;
        for (const auto& [key, where] : keys) {
            const auto it = texts.find(key);
            if (it == texts.end() || it->second.empty())
                missing += "  " + key + "  (" + where + ")\n";
        }
        EXPECT_TRUE(missing.empty()) << locale << ".po lacks:\n" << missing;
    }
}

TEST(TranslationCoverage, LocalesShareKeysAndPlaceholders) {
    const auto german = catalog("de");
    ASSERT_FALSE(german.empty());
    for (const char* locale : {"en", "ar"}) {
        const auto texts = catalog(locale);
        std::string problems;
        for (const auto& [key, text] : german) {
            const auto it = texts.find(key);
            if (it == texts.end()) {
                problems += "  missing " + key + "\n";
            } else if (placeholders(it->second) != placeholders(text)) {
                problems += "  placeholders differ in " + key + ": " + it->second + "\n";
            }
        }
        for (const auto& [key, _] : texts) {
            if (!german.count(key))
                problems += "  not in German: " + key + "\n";
        }
        EXPECT_TRUE(problems.empty()) << locale << ".po:\n" << problems;
    }
}

// Arabic texts are written in Arabic: a text with Latin words and no Arabic
// letter is an untranslated copy (names of services and bare formats aside).
TEST(TranslationCoverage, ArabicTextsAreWrittenInArabic) {
    const auto arabic = catalog("ar");
    const std::regex latin_word("[A-Za-z]{3,}");
    std::string copies;
    for (const auto& [key, text] : arabic) {
        const bool has_arabic =
            text.find("\xd8") != std::string::npos || text.find("\xd9") != std::string::npos ||
            text.find("\xda") != std::string::npos || text.find("\xdb") != std::string::npos;
        const std::string without_fills =
            std::regex_replace(text, std::regex(R"(\{[a-z_]+\})"), "");
        if (!has_arabic && std::regex_search(without_fills, latin_word) &&
            key.find("DIENST") == std::string::npos)
            copies += "  " + key + ": " + text + "\n";
    }
    EXPECT_TRUE(copies.empty()) << copies;
}

}  // namespace
}  // namespace glimmaro
