#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Maths.h"
#include "engine/render/Font.h"

class DrawList;

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(TextAlign, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// Everything that decides where characters go.
struct TextFormat {
    Typeface typeface = Typeface::Body;
    float size = 32;
    TextAlign align = TextAlign::Centre;
    float lineSpacing = 1;
    /// Breaks lines at the box's width: between words or Chinese characters, never before closing punctuation.
    bool wrap = true;
    /// Reads <color=#rrggbb[aa]|name> and <size=N>; other or malformed tags are dropped. Off, all is printed as it is.
    bool rich = true;
    /// Above 0, a text that overflows the box shrinks until it fits, but not below this size.
    float minSize = 0;

    bool operator==(const TextFormat&) const = default;
};

struct TextPaint {
    /// A colour tag replaces it, but its alpha fades everything.
    Color color;
    Color outlineColor = kBlack;
    /// In the units of the font size.
    float outlineWidth = 0;
};

/// A UTF-8 text set in a box whose lower left corner is the origin. Making one needs no graphics device.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        /// The start of its baseline.
        Vec2 pen;
        float advance = 0;
        float size = 0;
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format, Vec2 boxSize);

    /// The room that the text wants at its full size; it wraps only if the format does and a width is given.
    static Vec2 PreferredSize(std::string_view text, const TextFormat& format, std::optional<float> width = {});
    /// A rich text as a player reads it.
    static std::string WithoutTags(std::string_view text);
    /// The size that glyphs drawn `pixels` high are made at: small ones exactly, large ones a step above.
    static int PixelSizeFor(float pixels);

    /// The widest line by the height of all lines.
    Vec2 Size() const { return size_; }
    int LineCount() const { return lineCount_; }
    /// The format's size, after any shrinking.
    float FontSize() const { return fontSize_; }
    /// One for each character outside tags, blanks and line ends too.
    const std::vector<Character>& Characters() const { return characters_; }
    /// The box of no width, one line high, that stands before this character; past the end, after the last.
    Box Caret(int index) const;

    /// `corner` is where the box's lower left corner goes.
    void Draw(DrawList& list, Vec2 corner, const TextPaint& paint) const;

private:
    void DrawPass(DrawList& list, Vec2 corner, const TextPaint& paint, bool isOutline) const;

    std::vector<Character> characters_;
    Typeface typeface_ = Typeface::Body;
    Vec2 size_;
    Vec2 endPen_;
    float fontSize_ = 0;
    int lineCount_ = 0;
};
