/*
 * A colour value whose arithmetic works channel by channel, alpha included, and which Lerp builds
 * on.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Each byte is divided by 255, so 0xff8000 gives red 1, green about 0.502 and blue 0. Bits
    // above the lowest 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Not clamped: Lerp needs the negative differences to move a channel downwards.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Holds t within 0 to 1, so a t of 1.5 gives `to` itself.
constexpr Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * (t < 0 ? 0 : t > 1 ? 1 : t);
}

}  // namespace qm
