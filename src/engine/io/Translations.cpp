/*
 * Turns a locale code into a catalog of texts and answers key lookups from it. set_locale
 * normalizes the code and tries PO files from the most specific name down to English; load_file
 * hands the text of the one it can read to parse_po. Lookups go through tr, which returns the key
 * itself on a miss, and format then fills the placeholders; tr_count first picks a key by plural
 * form. The free functions at the end do the same on the instance registered with set_active, and
 * also work without one.
 */
#include "engine/io/Translations.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/TextLines.h"

namespace engine {

namespace {

constexpr std::uintmax_t kMaxPoBytes = 8 * 1024 * 1024;

Translations*& active_slot() {
    static Translations* slot = nullptr;
    return slot;
}

// "de-DE.UTF-8@euro" -> "de_DE"; nullopt for anything that is no locale
// name, since the result becomes part of a file path.
std::optional<std::string> normalize_locale(std::string_view code) {
    if (code.empty() || code.size() > 32)
        return std::nullopt;
    std::string out;
    for (char c : code.substr(0, code.find_first_of(".@"))) {
        if (c == '-')
            c = '_';
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return std::nullopt;
        out += c;
    }
    // The loop above stops at the first '.' or '@'. This one checks the whole code, so
    // "de.UTF-8/x" is refused for its slash although "de" alone would pass.
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' &&
            c != '@')
            return std::nullopt;
    // ".UTF-8" leaves nothing before the dot, and "-DE" has become "_DE"; neither starts with a
    // language.
    if (out.empty() || out.front() == '_')
        return std::nullopt;
    return out;
}

// Works on raw codes as well as normalized ones, since is_rtl_locale and plural_form pass on
// whatever they are given: "AR-eg" and "ar_EG" both give "ar".
std::string language_of(std::string_view locale) {
    std::string lang(locale.substr(0, locale.find_first_of("_-.@")));
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lang;
}

// The text of one quoted PO string, or nullopt when it is not one.
std::optional<std::string> po_string(std::string_view s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '"')
            return std::nullopt;  // a quote inside must be escaped
        if (c != '\\') {
            out += c;
            continue;
        }
        // In the four characters "a\" the backslash is at index 2, and 2 + 2 >= 4: the only
        // character left to escape is the closing quote.
        if (i + 2 >= s.size())
            return std::nullopt;  // the backslash escapes the closing quote
        const char e = s[++i];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                out += e;  // \" \\ and the rare others stand for the character
        }
    }
    return out;
}

// Strings go in without the quotes dump() would add and null as nothing; the rest is written as
// JSON, so 3.0 reads "3.0" and true reads "true".
std::string fill_text(const Value& v) {
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_null())
        return {};
    return v.dump();
}

// The entry being collected, until finish in parse_po stores or drops it. `fuzzy` and `broken`
// stay set until then, so one bad line costs the whole entry.
struct PoEntry {
    std::string msgid;
    std::string msgstr;
    bool has_msgid = false;
    bool has_msgstr = false;
    bool fuzzy = false;
    bool broken = false;
    bool started = false;
};

}  // namespace

Translations::Translations(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool Translations::set_locale(std::string_view locale) {
    const auto name = normalize_locale(locale);
    if (!name) {
        log_warning("[Sprache] Ungueltiger Sprachcode, ignoriert: " + std::string(locale));
        return false;
    }
    // From here the old texts are gone. If no file loads, the catalog stays empty and tr() returns
    // keys, yet the result is still true: false only means a refused code.
    locale_ = *name;
    catalog_.clear();
    const auto folder = folder_.empty() ? packaged_path("translations") : folder_;
    if (load_file(folder / (*name + ".po")))
        return true;
    const std::string lang = language_of(*name);
    // "de_AT" tries "de.po" next; for plain "de" the names are equal and the same file is not
    // tried twice.
    if (lang != *name && load_file(folder / (lang + ".po")))
        return true;
    // A language the game was never translated into reads English, not keys.
    if (lang != kFallbackLanguage && load_file(folder / (std::string(kFallbackLanguage) + ".po"))) {
        log_info("[Sprache] Keine Uebersetzung fuer " + *name + ", Englisch wird gezeigt");
        return true;
    }
    log_info("[Sprache] Keine Uebersetzung fuer " + *name + ", Schluessel werden gezeigt");
    return true;
}

// A missing file is passed over silently, because set_locale probes several names; one that exists
// but cannot be read leaves a warning. Both leave the catalog alone and send the caller to its
// next candidate.
bool Translations::load_file(const std::filesystem::path& path) {
    if (!file_exists(path))
        return false;
    const auto text = read_text_limited(path, kMaxPoBytes);
    if (!text) {
        log_warning("[Sprache] Nicht lesbar oder zu gross: " + path.string());
        return false;
    }
    catalog_ = parse_po(*text, path.string());
    return true;
}

bool Translations::is_rtl_locale(std::string_view locale) {
    const std::string lang = language_of(locale);
    return lang == "ar" || lang == "he" || lang == "fa" || lang == "ur";
}

bool Translations::is_rtl() const {
    return is_rtl_locale(locale_);
}

std::string Translations::tr(std::string_view key) const {
    const auto it = catalog_.find(std::string(key));
    return it == catalog_.end() ? std::string(key) : it->second;
}

std::string Translations::tr(std::string_view key, const Fill& fill) const {
    return format(tr(key), fill);
}

bool Translations::has_translation(std::string_view key) const {
    return catalog_.count(std::string(key)) > 0;
}

std::string_view Translations::plural_form(std::string_view locale, std::int64_t n) {
    if (language_of(locale) == "ar") {
        // Past two, Arabic goes by the last two digits: 103 leaves 3 and is "few", 111 leaves 11
        // and is "many", 102 leaves 2 and is "other". The first three forms need the exact number.
        const std::int64_t rest = (n < 0 ? -n : n) % 100;
        if (n == 0)
            return "zero";
        if (n == 1)
            return "one";
        if (n == 2)
            return "two";
        if (rest >= 3 && rest <= 10)
            return "few";
        return rest >= 11 ? "many" : "other";
    }
    return n == 1 ? "one" : "other";
}

// With locale "ar" and n = 3, "APPLES" becomes "APPLES_few" if the catalog has it. The form
// follows locale_ even when the English fallback is loaded. `n` only picks the key; a pattern that
// shows the count needs it in `fill` too.
std::string Translations::tr_count(std::string_view key, std::int64_t n, const Fill& fill) const {
    std::string own(key);
    own += '_';
    own += plural_form(locale_, n);
    return tr(has_translation(own) ? std::string_view(own) : key, fill);
}

std::string Translations::format(std::string_view pattern, const Fill& fill) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const auto open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        out += pattern.substr(i, open - i);
        const auto close = pattern.find_first_of("{}", open + 1);
        // A brace that is never closed, or meets another '{' first, is plain text. Only that brace
        // is copied and the scan resumes right after it, so "{{name}" with name = Ann gives
        // "{Ann".
        if (close == std::string_view::npos || pattern[close] == '{') {
            out += '{';
            i = open + 1;
            continue;
        }
        const auto name = pattern.substr(open + 1, close - open - 1);
        // If `fill` lists a name twice, the first one wins.
        const auto it =
            std::find_if(fill.begin(), fill.end(), [&](const auto& f) { return f.first == name; });
        if (it == fill.end())
            out += pattern.substr(open, close - open + 1);
        else
            out += fill_text(it->second);
        i = close + 1;
    }
    return out;
}

Translations::Catalog Translations::parse_po(std::string_view text, std::string_view origin) {
    Catalog catalog;
    // A byte order mark left in place would stick to the first line and make its keyword or '#'
    // unrecognizable.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    PoEntry entry;
    std::string ignored;           // context and plural forms: the game uses neither
    std::string* field = nullptr;  // where a continuation line goes
    // Stores the entry if it is complete and starts a fresh one. The header has an empty msgid and
    // an untranslated entry an empty msgstr, so both drop out here. A msgid seen twice keeps its
    // last text, even under different contexts.
    auto finish = [&] {
        if (entry.started && !entry.broken && !entry.fuzzy && entry.has_msgid &&
            !entry.msgid.empty() && !entry.msgstr.empty())
            catalog[entry.msgid] = entry.msgstr;
        entry = PoEntry{};
        field = nullptr;
    };

    const std::vector<std::string_view> lines = trimmed_lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::size_t line_no = index + 1;
        // Clearing `field` keeps continuation lines after the bad one from being appended to an
        // earlier text; they are reported as broken too.
        auto broken = [&] {
            log_warning("[Sprache] " + std::string(origin) + ":" + std::to_string(line_no) +
                        ": unlesbare Zeile, Eintrag ignoriert");
            entry.broken = true;
            entry.started = true;
            field = nullptr;
        };

        if (line.empty()) {
            finish();
            continue;
        }
        if (line.substr(0, 2) == "#~")
            continue;  // obsolete entry
        if (line[0] == '#') {
            // A comment after a msgstr belongs to the next entry even without a blank line between
            // them, so its fuzzy flag must not hit the finished one.
            if (entry.has_msgstr)
                finish();
            entry.started = true;
            if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos)
                entry.fuzzy = true;
            continue;
        }
        if (line[0] == '"') {
            const auto s = po_string(line);
            if (!s || !field) {
                broken();
                continue;
            }
            *field += *s;
            continue;
        }
        // Keyword and string must be separated by a blank; a line without one has no string and
        // counts as broken.
        const auto space = line.find_first_of(" \t");
        const auto keyword = line.substr(0, space);
        const auto s =
            space == std::string_view::npos ? std::nullopt : po_string(trim(line.substr(space)));
        if (!s) {
            broken();
            continue;
        }
        if (keyword == "msgctxt" || keyword == "msgid") {
            // msgctxt precedes its msgid, so a context alone must not close the entry.
            if (entry.has_msgid || entry.has_msgstr)
                finish();
            entry.started = true;
        }
        if (keyword == "msgctxt") {
            ignored = *s;
            field = &ignored;
        } else if (keyword == "msgid") {
            entry.msgid = *s;
            entry.has_msgid = true;
            field = &entry.msgid;
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            entry.msgstr = *s;
            entry.has_msgstr = true;
            field = &entry.msgstr;
        } else if (keyword == "msgid_plural" || keyword.substr(0, 7) == "msgstr[") {
            // Given a scratch target so that their continuation lines do not run into the msgid or
            // msgstr.
            ignored = *s;
            field = &ignored;
        } else {
            broken();
        }
    }
    // Stores a last entry that no blank line follows.
    finish();
    return catalog;
}

// Keeps the bare pointer without a lock: the instance must outlive its registration.
void Translations::set_active(Translations* translations) {
    active_slot() = translations;
}

Translations* Translations::active() {
    return active_slot();
}

std::string tr(std::string_view key) {
    const auto* t = Translations::active();
    return t ? t->tr(key) : std::string(key);
}

// Without an instance the key itself is the pattern, so placeholders in it are still filled.
std::string tr(std::string_view key, const Translations::Fill& fill) {
    const auto* t = Translations::active();
    return Translations::format(t ? t->tr(key) : std::string(key), fill);
}

std::string tr_count(std::string_view key, std::int64_t n, const Translations::Fill& fill) {
    const auto* t = Translations::active();
    return t ? t->tr_count(key, n, fill) : Translations::format(key, fill);
}

}  // namespace engine
