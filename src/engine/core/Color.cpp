/*
 * Turns colour text into channels and blends colours. Parsing tries the exact, lower-case names
 * first and then hex digits after a `#`.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Maths.h"

namespace {

constexpr std::pair<std::string_view, Color> kNamedColours[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"grey", kGrey},
    {"red", kRed},
    {"green", kGreen},
    {"blue", kBlue},
    {"cyan", kCyan},
    {"yellow", Color::FromHex(0xffff00)},
    {"lime", kGreen},
    {"orange", Color::FromHex(0xffa500)},
    {"magenta", Color::FromHex(0xff00ff)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, colour] : kNamedColours) {
        if (name == text) return colour;
    }
    if (!text.starts_with('#')) return std::nullopt;

    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Stopping short of the end means a character that is not a hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Each digit is spread to its own byte, then doubled: `#f80` becomes 0x0f0800, which times
        // 0x11 is 0xff8800.
        case 3: return FromHex(((bits & 0xf00) << 8 | (bits & 0xf0) << 4 | (bits & 0xf)) * 0x11);
        case 6: return FromHex(bits);
        case 8: return FromHex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
        default: return std::nullopt;
    }
}

// At 1 the end colour is returned exactly, free of rounding.
Color Lerp(Color from, Color to, float t) { return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t)); }
