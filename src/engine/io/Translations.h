#pragma once

// The interface texts of the current locale. Each locale has one gettext PO
// file, <folder>/<locale>.po, whose msgids are the game's upper-case keys.
// The game owns one instance and registers it with set_active(); tests make
// their own. A key without a translation shows as the key itself.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/Value.h"

namespace engine {

class Translations final {
public:
    using Catalog = std::unordered_map<std::string, std::string>;
    // Named values for {placeholders}; texts are used as they are, numbers
    // as JSON writes them.
    using Fill = std::vector<std::pair<std::string, Value>>;

    // `folder` holds the PO files; empty means <packaged>/translations,
    // looked up when a locale is set.
    explicit Translations(std::filesystem::path folder = {});

    // The texts of a locale without a file of its own.
    static constexpr const char* kFallbackLanguage = "en";

    // Sets the locale and loads its file; "de_DE" (also "de-DE",
    // "de_DE.UTF-8") falls back to "de" when there is no "de_DE.po", and a
    // language without any file to kFallbackLanguage. The locale is taken
    // even then, so the layout direction still follows it. A code that is not a plain
    // locale name is refused with a warning and changes nothing.
    bool set_locale(std::string_view locale);
    const std::string& locale() const { return locale_; }
    // Right-to-left scripts: Arabic, Hebrew, Persian, Urdu.
    bool is_rtl() const;
    static bool is_rtl_locale(std::string_view locale);

    std::string tr(std::string_view key) const;
    std::string tr(std::string_view key, const Fill& fill) const;
    bool has_translation(std::string_view key) const;

    // The plural form of a count in a locale's language, named as the key
    // suffixes name it: "zero", "one", "two", "few", "many" or "other".
    // Arabic has all six; German, English and the rest "one" and "other".
    static std::string_view plural_form(std::string_view locale, std::int64_t n);
    // The text of `key` + "_" + the form of `n` where the locale has one,
    // else of `key`, filled from `fill`.
    std::string tr_count(std::string_view key, std::int64_t n, const Fill& fill) const;

    // Fills {name} from `fill` in one pass: a filled-in value is never
    // searched again, and a placeholder without a value stays as written.
    static std::string format(std::string_view pattern, const Fill& fill);
    // msgid -> msgstr of a PO text. Fuzzy, obsolete and untranslated
    // entries and the header are left out; broken lines are logged with
    // `origin` and the line number and skipped.
    static Catalog parse_po(std::string_view text, std::string_view origin = "");

    // The instance the game registered, or nullptr. Not owned.
    static void set_active(Translations* translations);
    static Translations* active();

private:
    bool load_file(const std::filesystem::path& path);

    std::filesystem::path folder_;
    std::string locale_;
    Catalog catalog_;
};

// Shorthands over the active instance; the key itself when none is set.
std::string tr(std::string_view key);
std::string tr(std::string_view key, const Translations::Fill& fill);
std::string tr_count(std::string_view key, std::int64_t n, const Translations::Fill& fill);

}  // namespace engine
