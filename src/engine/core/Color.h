#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An RGBA colour of floats. Channels are not clamped: tints above 1 brighten.
// Hue, saturation and value, each 0..1 (hue in turns).
struct Hsv {
    double h = 0, s = 0, v = 0;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    // "#rrggbb" or "#rrggbbaa" (the '#' may be left out); nullopt when malformed.
    static std::optional<Color> parse_hex(std::string_view text);
    // As parse_hex, with `fallback` (else opaque white) for malformed text.
    static Color from_hex(std::string_view text);
    static Color from_hex(std::string_view text, Color fallback);
    // "#rrggbbaa", channels clamped to 0..1.
    std::string to_hex() const;

    Hsv to_hsv() const;
    // The hue wraps into 0..1.
    static Color from_hsv(const Hsv& hsv, float alpha = 1.0f);

    // rgb × (1 − amount); alpha unchanged.
    constexpr Color darkened(float amount) const {
        return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
    }
    // c + (1 − c) × amount; alpha unchanged.
    constexpr Color lightened(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }
    constexpr Color lerp(const Color& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // The same colour at alpha `alpha`.
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Rec. 709 weights on the stored channel values (no gamma conversion).
    constexpr float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

}  // namespace engine
