/*
 * Reads JSON values of uncertain shape: the readers check the type first and give a fallback or a
 * shared empty value where it does not fit. int_of and text_of chain member with a converter, so a
 * missing key and a wrong type end alike. as_list, as_dict and member return references into their
 * argument or to a static value, so a result must not outlive the document it came from. The rest
 * compares, writes and parses whole documents.
 */
#include "engine/io/Value.h"

#include <cmath>
#include <limits>

#include "engine/io/JsonReader.h"

namespace engine {

namespace {

const Value& null_value() {
    static const Value v;
    return v;
}

}  // namespace

bool is_number(const Value& v) {
    return v.is_number();
}

std::int64_t as_int(const Value& v, std::int64_t fallback) {
    if (v.is_number_integer()) {
        // Unsigned values also count as integers; those above the int64 maximum must be clamped
        // before the conversion, which would not keep their value.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            constexpr auto max =
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            return u > max ? std::numeric_limits<std::int64_t>::max()
                           : static_cast<std::int64_t>(u);
        }
        return v.get<std::int64_t>();
    }
    if (!v.is_number_float())
        return fallback;
    const double d = v.get<double>();
    // NaN fails both range checks below and would reach the cast, which is undefined for it.
    if (std::isnan(d))
        return fallback;
    // 2^63 is exactly representable; anything at or above it would overflow.
    constexpr double limit = 9223372036854775808.0;
    if (d >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (d <= -limit)
        return std::numeric_limits<std::int64_t>::min();
    // Both ends are handled by now, so the cast is in range: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int64_t>(std::trunc(d));
}

double as_real(const Value& v, double fallback) {
    return v.is_number() ? v.get<double>() : fallback;
}

bool as_bool(const Value& v, bool fallback) {
    return v.is_boolean() ? v.get<bool>() : fallback;
}

std::string as_text(const Value& v, const std::string& fallback) {
    return v.is_string() ? v.get<std::string>() : fallback;
}

const Value& as_list(const Value& v) {
    static const Value empty = Value::array();
    return v.is_array() ? v : empty;
}

const Value& as_dict(const Value& v) {
    static const Value empty = Value::object();
    return v.is_object() ? v : empty;
}

const Value& member(const Value& v, std::string_view key) {
    if (!v.is_object())
        return null_value();
    auto it = v.find(key);
    return it == v.end() ? null_value() : *it;
}

bool has_member(const Value& v, std::string_view key) {
    return v.is_object() && v.find(key) != v.end();
}

std::int64_t int_of(const Value& dict, std::string_view key, std::int64_t fallback) {
    return as_int(member(dict, key), fallback);
}

std::string text_of(const Value& dict, std::string_view key, const std::string& fallback) {
    return as_text(member(dict, key), fallback);
}

bool list_holds(const Value& list, std::string_view text) {
    for (const Value& v : as_list(list)) {
        if (v.is_string() && v.get_ref<const std::string&>() == text) {
            return true;
        }
    }
    return false;
}

// Numbers come before the type check, because 12 and 12.0 differ in type. Two integers are
// compared directly, since a double cannot tell 2^53 from 2^53 + 1.
bool values_equal(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) {
        if (a.is_number_integer() && b.is_number_integer())
            return a == b;
        return a.get<double>() == b.get<double>();
    }
    if (a.type() != b.type())
        return false;
    if (a.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!values_equal(a[i], b[i]))
                return false;
        }
        return true;
    }
    // Key order does not count here, whereas == on an ordered_json heeds it. With equal sizes,
    // finding each key of `a` in `b` is enough.
    if (a.is_object()) {
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !values_equal(it.value(), *other))
                return false;
        }
        return true;
    }
    return a == b;
}

std::string to_json_text(const Value& v, bool compact) {
    // Invalid UTF-8 in a text must not throw while saving: replace it.
    if (compact)
        return v.dump(-1, ' ', false, Value::error_handler_t::replace);
    return v.dump(1, '\t', false, Value::error_handler_t::replace);
}

// Uses the reader's defaults: at most 64 levels, no limit on the number of values.
std::optional<Value> parse_json(std::string_view text) {
    return JsonReader::parse(text);
}

int clamp_to_int(std::int64_t v) {
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace engine
