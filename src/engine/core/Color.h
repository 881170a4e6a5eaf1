/*
 * Holds a colour as four floats, with compile-time arithmetic and a set of named constants. The
 * operators work on each channel alone, alpha included, and do not clamp, so sums and products can
 * leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Four channels in 0..1, alpha not multiplied in. Starts white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Bits above the lowest 24 are ignored. 0xffa500 gives red 1, green 165/255, about 0.647, and
    // blue 0.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
                static_cast<float>(rgb & 0xff) / 255, alpha};
    }
    /// "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "cyan".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Compares the floats exactly, so computed colours may differ by rounding.
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
// Not the same as the name "yellow" in `Parse`, which gives 0xffff00.
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};

Color Lerp(Color from, Color to, float t);
