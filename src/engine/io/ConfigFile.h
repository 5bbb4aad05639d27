#pragma once

// A small key-value file with sections, as the game keeps per-device settings:
//
//   [leistung]
//   version=2
//   bilder_je_sekunde=58.3
//   grafik="llvmpipe"
//
// Values are whole numbers, reals, truth values or texts (texts are quoted
// when written). A missing or unreadable file loads as empty; a line that
// cannot be read is skipped with a warning and the rest of the file is kept.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Value.h"

namespace engine {

class ConfigFile final {
public:
    // Replaces the content with the file's. False (content empty, logged)
    // when the file is missing, too large or unreadable.
    bool load(const std::filesystem::path& path);
    // Written whole to a temporary file and renamed over the old one.
    bool save(const std::filesystem::path& path) const;

    // Same rules as load/save, on text.
    void parse(std::string_view text, std::string_view origin = "");
    std::string to_text() const;

    // The stored value, or `fallback` when the section or key is absent.
    Value get(std::string_view section, std::string_view key,
              const Value& fallback = Value()) const;
    bool has(std::string_view section, std::string_view key) const;
    // Only numbers, truth values and texts are stored; a key or section name
    // that could not be read back (empty, "=", brackets, line breaks) is
    // refused with a warning.
    bool set(std::string_view section, std::string_view key, const Value& value);
    void erase(std::string_view section, std::string_view key);
    void clear();

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Larger files are refused: the game's config files are a few lines.
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

private:
    // section -> (key -> value), both in file order.
    Value data_ = Value::object();
};

}  // namespace engine
