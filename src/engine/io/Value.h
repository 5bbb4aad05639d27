#pragma once

// Reading helpers over JSON documents. Every document and record is an
// ordered_json so that key order survives a load and a save. A number read
// from a file may be a real where the game wrote an integer, so every reader
// converts through these helpers with its own default.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Value = nlohmann::ordered_json;

// Whole part toward zero; reals outside the int64 range clamp to its ends;
// non-numbers (bools included) give the fallback.
std::int64_t as_int(const Value& v, std::int64_t fallback = 0);
// Any number as a real; everything else gives the fallback.
double as_real(const Value& v, double fallback = 0.0);
bool as_bool(const Value& v, bool fallback = false);
std::string as_text(const Value& v, const std::string& fallback = "");
// The array or object itself, or an empty one of that kind.
const Value& as_list(const Value& v);
const Value& as_dict(const Value& v);

bool is_number(const Value& v);

// The member `key` of an object, or a shared null when `v` is no object or
// lacks the key. Never inserts.
const Value& member(const Value& v, std::string_view key);
bool has_member(const Value& v, std::string_view key);
// A member read as an integer or a text, with the caller's default.
std::int64_t int_of(const Value& dict, std::string_view key, std::int64_t fallback = 0);
std::string text_of(const Value& dict, std::string_view key, const std::string& fallback = "");
// Whether the list (anything else counts as empty) holds the text.
bool list_holds(const Value& list, std::string_view text);

// Equality that treats 12 and 12.0 alike, recursively.
bool values_equal(const Value& a, const Value& b);

// Written documents are indented with tabs; `compact` gives one line.
std::string to_json_text(const Value& v, bool compact = false);
// nullopt (and no exception) on malformed text and on nesting deeper than
// any real document (JsonReader::kMaxDepth).
std::optional<Value> parse_json(std::string_view text);

// Clamps a 64-bit whole number into the int range.
int clamp_to_int(std::int64_t v);

}  // namespace engine
