#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Enum.h"
#include "engine/core/Maths.h"
#include "engine/render/Bitmap.h"

enum class Typeface { Body, Title };
ENUM_NAMES(Typeface, Body, Title);

/// One of the two typefaces; a character that it lacks comes from the other. Measures are fractions of the font
/// size. Nothing here touches the graphics device.
class Font {
public:
    /// Of every line in either face, so that mixed texts share baselines.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kAscent = 0.97f;

    struct Glyph {
        /// White, with the coverage as alpha.
        Bitmap bitmap;
        /// From the pen to the bitmap's top left corner, in pixels, y up.
        Vec2 corner;
    };

    /// Throws when the font's file is not installed.
    static Font& Get(Typeface typeface);
    ~Font();

    /// In this face or the other.
    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character);
    /// With an `outline` above 0, the shape grown by that many pixels.
    Glyph Rasterise(char32_t character, int pixelSize, float outline) const;

private:
    struct Face;

    explicit Font(Typeface typeface);
    const Face& FaceFor(char32_t character) const;

    Typeface typeface_;
    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};
