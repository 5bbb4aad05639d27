/*
 * Keeps settings as sections of typed key-value pairs and converts them to and from a line-based
 * text form. Parsing skips a faulty line with a warning and keeps the rest, while writing formats
 * values so that they read back with the same type. Names and values are checked before they are
 * stored, because the text form has no escaping for names. Everything lives in one nested object,
 * in which the empty section name holds the keys that stand before the first header.
 */
#include "engine/io/ConfigFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/TextLines.h"

namespace engine {

namespace {

// An empty name is allowed for a section but not for a key. Outer spaces are refused because
// parsing trims them away, and the listed characters because they would change how the written
// line is read.
bool valid_name(std::string_view name, bool is_section) {
    if (is_section ? name != trim(name) : (name.empty() || name != trim(name)))
        return false;
    for (char c : name)
        if (c == '=' || c == '[' || c == ']' || c == '\n' || c == '\r' || c == ';' || c == '#' ||
            c == '"')
            return false;
    return true;
}

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// The text inside quotes, or nullopt when the closing quote is missing or
// something other than a comment follows it.
std::optional<std::string> unquote(std::string_view raw) {
    std::string out;
    // Starts at 1 because the caller has already seen the opening quote.
    for (std::size_t i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            const auto rest = trim(raw.substr(i + 1));
            if (!rest.empty() && rest[0] != ';' && rest[0] != '#')
                return std::nullopt;
            return out;
        }
        // A backslash at the very end has nothing to escape and is kept as it is; the text then
        // still lacks its closing quote and fails below.
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                out += e;  // \" and \\ and anything else stand for themselves
        }
    }
    return std::nullopt;
}

// Succeeds only when the number uses up the whole text, so 12px is not read as 12. std::from_chars
// does not accept a leading plus sign, so that is stepped over first.
template <typename T>
bool parse_whole(std::string_view s, T& out) {
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// The order decides the type: 5 becomes a whole number, 5.0 and 1e3 become reals, and a whole
// number too large for 64 bits falls through to real. Words such as inf or nan parse as reals but
// are not finite, so they stay text. Only a quoted value can fail.
std::optional<Value> parse_value(std::string_view raw) {
    if (!raw.empty() && raw[0] == '"') {
        auto text = unquote(raw);
        if (!text)
            return std::nullopt;
        return Value(*text);
    }
    if (raw == "true")
        return Value(true);
    if (raw == "false")
        return Value(false);
    std::int64_t whole = 0;
    if (parse_whole(raw, whole))
        return Value(whole);
    double real = 0.0;
    if (parse_whole(raw, real) && std::isfinite(real))
        return Value(real);
    return Value(std::string(raw));  // hand-written texts need no quotes
}

std::string format_value(const Value& v) {
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer())
        return v.dump();
    if (v.is_number_float()) {
        char buf[64];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double: 0.1 stays 0.1, and 2.0 comes out as 2 and needs the suffix below.
        const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v.get<double>());
        std::string out(buf, ptr);
        // A whole real must read back as a real, not as a whole number.
        if (out.find_first_of(".e") == std::string::npos)
            out += ".0";
        return out;
    }
    // Only booleans, numbers and strings are ever stored, so what is left here is a string. It is
    // always quoted, otherwise the text true or 5 would come back with another type.
    return quote(v.get_ref<const std::string&>());
}

}  // namespace

bool ConfigFile::load(const std::filesystem::path& path) {
    // Cleared before anything can fail, so after a false result the old settings are gone and
    // callers get their fallbacks.
    clear();
    if (!file_exists(path)) {
        log_info("[Konfig] Keine Datei: " + path.string());
        return false;
    }
    const auto text = read_text_limited(path, kMaxBytes);
    if (!text) {
        log_warning("[Konfig] Nicht lesbar oder zu gross, ignoriert: " + path.string());
        return false;
    }
    // Faulty lines are only logged, so the load still counts as a success.
    parse(*text, path.string());
    return true;
}

// Writes the stored values only; comments and blank lines of a loaded file are not kept.
bool ConfigFile::save(const std::filesystem::path& path) const {
    return write_text_atomic(path, to_text());
}

// `origin` serves only to name the source in warnings.
void ConfigFile::parse(std::string_view text, std::string_view origin) {
    clear();
    std::string section;
    bool in_broken_section = false;
    const std::vector<std::string_view> lines = trimmed_lines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::size_t line_no = index + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        auto broken = [&](std::string_view why) {
            log_warning("[Konfig] " + std::string(origin) + ":" + std::to_string(line_no) + ": " +
                        std::string(why) + ", Zeile ignoriert");
        };
        if (line[0] == '[') {
            const auto close = line.find(']');
            const auto name =
                close == std::string_view::npos ? line : trim(line.substr(1, close - 1));
            // A header must stand alone on its line: even a comment after the closing bracket
            // makes it broken. Without a bracket the first test already decides, and the name is
            // not used.
            if (close == std::string_view::npos || !trim(line.substr(close + 1)).empty() ||
                !valid_name(name, true)) {
                broken("kaputter Abschnitt");
                // Keys below a broken header must not land in the previous section.
                in_broken_section = true;
                continue;
            }
            in_broken_section = false;
            section = std::string(name);
            // A section that appears twice is continued, not replaced.
            if (!data_.contains(section))
                data_[section] = Value::object();
            continue;
        }
        if (in_broken_section)
            continue;
        // Splits at the first equals sign, so a value may contain more of them: a=b=c gives key a
        // with the text b=c.
        const auto eq = line.find('=');
        const auto key =
            eq == std::string_view::npos ? std::string_view{} : trim(line.substr(0, eq));
        if (eq == std::string_view::npos || !valid_name(key, false)) {
            broken("kein Schluessel=Wert");
            continue;
        }
        auto value = parse_value(trim(line.substr(eq + 1)));
        if (!value) {
            broken("kaputter Text");
            continue;
        }
        // A repeated key overwrites the earlier value. For keys before the first header this also
        // creates the unnamed section.
        data_[section][std::string(key)] = std::move(*value);
    }
}

std::string ConfigFile::to_text() const {
    std::string out;
    for (const auto& [section, keys] : data_.items()) {
        // The unnamed section needs no header while nothing has been written yet. Anywhere later
        // it gets [], which parses back to the empty name, so its keys do not slip into the
        // section above.
        if (!section.empty() || !out.empty())
            out += (out.empty() ? "[" : "\n[") + section + "]\n";
        for (const auto& [key, value] : keys.items())
            out += key + "=" + format_value(value) + "\n";
    }
    return out;
}

// The stored type is not compared with the type of `fallback`: a text is returned even where the
// caller offers a number.
Value ConfigFile::get(std::string_view section, std::string_view key, const Value& fallback) const {
    const Value& v = member(member(data_, section), key);
    return v.is_null() ? fallback : v;
}

bool ConfigFile::has(std::string_view section, std::string_view key) const {
    return has_member(member(data_, section), key);
}

bool ConfigFile::set(std::string_view section, std::string_view key, const Value& value) {
    // Null, arrays and objects have no text form here. Infinity and NaN are refused because they
    // would read back as text.
    const bool storable = value.is_boolean() || value.is_number_integer() ||
                          value.is_number_unsigned() || value.is_string() ||
                          (value.is_number_float() && std::isfinite(value.get<double>()));
    if (!valid_name(section, true) || !valid_name(key, false) || !storable) {
        log_warning("[Konfig] Nicht speicherbar: [" + std::string(section) + "] " +
                    std::string(key));
        return false;
    }
    Value stored = value;
    // Parsing reads whole numbers as signed 64-bit, so larger unsigned values are capped at
    // 9223372036854775807 to survive saving and loading.
    if (value.is_number_unsigned())
        stored = static_cast<std::int64_t>(std::min<std::uint64_t>(
            value.get<std::uint64_t>(), static_cast<std::uint64_t>(INT64_MAX)));
    data_[std::string(section)][std::string(key)] = std::move(stored);
    return true;
}

void ConfigFile::erase(std::string_view section, std::string_view key) {
    const std::string s(section);
    // Indexing would create a missing section, hence the test. A section whose last key is erased
    // stays and is still written as a bare header.
    if (data_.contains(s))
        data_[s].erase(std::string(key));
}

void ConfigFile::clear() {
    // An empty object rather than null, so that the loops and lookups over sections also work
    // before anything is stored.
    data_ = Value::object();
}

// The names are copies, so the caller may set or erase entries while walking the list. The unnamed
// section appears as an empty string.
std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : data_.items())
        out.push_back(name);
    return out;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    for (const auto& [name, _] : as_dict(member(data_, section)).items())
        out.push_back(name);
    return out;
}

}  // namespace engine
