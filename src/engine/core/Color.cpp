/*
 * Converts colours between floats, hex text and HSV. Both from_hex() forms go through parse_hex()
 * and differ only in what they return for malformed text. Hex text holds 8 bits per channel, so a
 * round trip through it rounds and clamps, while the HSV functions do not clamp.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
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

// Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 gives 128, written as "80".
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
    // Alpha starts at 1 and keeps that value when the text has six digits. "#ff8000" gives 1,
    // 128/255 (about 0.502), 0 and alpha 1.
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
    // Exactly enough for '#', eight digits and the closing zero.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", to_byte(r), to_byte(g), to_byte(b),
                  to_byte(a));
    return buffer;
}

Hsv Color::to_hsv() const {
    const Color& c = *this;
    double mx = std::max({c.r, c.g, c.b});
    double mn = std::min({c.r, c.g, c.b});
    double delta = mx - mn;
    Hsv out;
    out.v = mx;
    // Black has no saturation; the test avoids dividing by zero. Greys skip the hue step below and
    // keep hue 0.
    out.s = mx > 0 ? delta / mx : 0.0;
    if (delta > 0) {
        double h;
        if (mx == c.r) {
            // The hue is counted in sixths of a turn from the strongest channel. Between red and
            // magenta it comes out negative: (1, 0, 0.5) gives -0.5, or -0.083 turns, which the
            // wrap below makes 0.917.
            h = std::fmod((c.g - c.b) / delta, 6.0);
        } else if (mx == c.g) {
            h = (c.b - c.r) / delta + 2.0;
        } else {
            h = (c.r - c.g) / delta + 4.0;
        }
        h /= 6.0;
        out.h = h < 0 ? h + 1.0 : h;
    }
    return out;
}

Color Color::from_hsv(const Hsv& hsv, float alpha) {
    // Subtracting the floor wraps hues of either sign: 1.25 turns become 0.25, then 1.5 sixths.
    // With s = v = 1 that is sector 1 with x = 0.5, so the colour is (0.5, 1, 0).
    double h = (hsv.h - std::floor(hsv.h)) * 6.0;
    double c = hsv.v * hsv.s;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double m = hsv.v - c;
    double r = 0, g = 0, b = 0;
    // A tiny negative hue can round up to a full turn, h = 6; the modulo brings it back to sector
    // 0.
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    return {static_cast<float>(r + m), static_cast<float>(g + m), static_cast<float>(b + m), alpha};
}

}  // namespace engine
