#include "engine/core/Color.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int to_byte(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::optional<Color> Color::parse_hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = hex_digit(text[2 * i]);
        int lo = hex_digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::from_hex(std::string_view text) {
    return parse_hex(text).value_or(Color{});
}

Color Color::from_hex(std::string_view text, Color fallback) {
    return parse_hex(text).value_or(fallback);
}

std::string Color::to_hex() const {
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", to_byte(r), to_byte(g), to_byte(b),
                  to_byte(a));
    return buffer;
}

}  // namespace engine
