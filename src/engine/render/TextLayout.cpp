#include "engine/render/TextLayout.h"

#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/render/device/GlyphCache.h"

namespace {

using CharacterList = std::vector<TextLayout::Character>;

constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirst = U",.!?:;)]}%，。、！？：；）】》」』”’…％～";
constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";
/// A word in corner brackets names a button or an item, and is read as one piece.
constexpr std::u32string_view kQuoteOpen = U"「『", kQuoteClose = U"」』";
/// A box sized to its text must hold it in spite of rounding.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.95f;

/// Above this, glyphs are made in steps of size, so that a text that grows or shrinks does not flood the cache.
constexpr int kLargestExactPixelSize = 48;
/// Each step is a sixth larger than the last: no glyph is drawn more shrunk than one just above the exact sizes, and a
/// count that pops in at twice its size makes a handful of sizes, not one a frame.
constexpr int kStepShareDivisor = 6;
/// No step goes above this: a larger text draws the largest step magnified.
constexpr int kLargestPixelSize = 320;
constexpr float kOutlineStep = 0.5f;

struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
};

bool IsBlank(char32_t code) { return code <= ' ' || code == U'\u3000'; }

/// A Chinese character proper, not a mark of punctuation.
bool IsIdeograph(char32_t code) { return (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF); }

/// A one-character word before a quoted one, such as the verb in "点「装备」", is read with it and never left alone at
/// a line's end.
bool LeadsIntoQuote(const CharacterList& characters, size_t first, size_t i) {
    if (kQuoteOpen.find(characters[i].code) == kQuoteOpen.npos || !IsIdeograph(characters[i - 1].code)) return false;
    return i - 1 == first || !IsIdeograph(characters[i - 2].code);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return IsBlank(before) || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// Where the line that begins at `first` ends. Blanks may hang over the edge; a word too long for a line is split.
size_t LineEnd(const CharacterList& characters, size_t first, float room) {
    size_t lastBreak = first;
    float width = 0;
    bool quoted = false;
    for (size_t i = first; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == '\n') return i + 1;
        if (i > first && !quoted && MayBreakBetween(characters[i - 1].code, code) &&
            !LeadsIntoQuote(characters, first, i))
            lastBreak = i;
        if (kQuoteOpen.find(code) != kQuoteOpen.npos) quoted = true;
        if (kQuoteClose.find(code) != kQuoteClose.npos) quoted = false;
        width += characters[i].advance;
        if (width > room + kSlack && i > first && !IsBlank(code)) return lastBreak > first ? lastBreak : i;
    }
    return characters.size();
}

Line MeasureLine(const CharacterList& characters, size_t first, size_t end) {
    const bool isWrapped = end < characters.size() && characters[end - 1].code != '\n';
    Line line{first, end};
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        pen += characters[i].advance;
        if (!isWrapped || !IsBlank(characters[i].code)) line.width = pen;
        line.fontSize = std::max(line.fontSize, characters[i].size);
    }
    return line;
}

/// A text broken into lines at one font size, not yet placed.
struct Block {
    CharacterList characters;
    std::vector<Line> lines;
    Vec2 size;

    Block(const std::vector<MarkedCharacter>& text, const TextFormat& format, float fontSize, float room) {
        Font& font = Font::Get(format.typeface);
        for (const auto& [code, color, taggedSize] : text) {
            const float own = taggedSize && format.size > 0 ? *taggedSize * fontSize / format.size : fontSize;
            characters.push_back({code, {}, code < ' ' ? 0 : font.Advance(code) * own, own, color});
        }
        for (size_t first = 0; first < characters.size(); first = lines.back().end) {
            lines.push_back(MeasureLine(characters, first, LineEnd(characters, first, format.wrap ? room : INFINITY)));
        }
        if (text.empty() || text.back().code == '\n') lines.push_back({text.size(), text.size(), 0, fontSize});
        for (const Line& line : lines) {
            size.x = std::max(size.x, line.width);
            size.y += line.fontSize * Font::kLineHeight * (&line == &lines.back() ? 1 : format.lineSpacing);
        }
    }

    bool Fits(Vec2 box) const { return size.x <= box.x + kSlack && size.y <= box.y + kSlack; }
};

std::vector<MarkedCharacter> Read(std::string_view text, const TextFormat& format) {
    return format.rich ? ReadRichText(text) : ReadPlainText(text);
}

/// The share of the spare room that goes to the left of the text, and above it.
Vec2 Shares(TextAlign align) {
    const int cell = static_cast<int>(align);
    return Vec2(cell % 3, cell / 3) * 0.5f;
}

}  // namespace

int TextLayout::PixelSizeFor(float pixels) {
    const int exact = Clamp(RoundToInt(pixels), 1, kLargestPixelSize);
    int size = std::min(exact, kLargestExactPixelSize);
    // The largest size is a step of its own, so that no text up to it is drawn magnified.
    while (size < exact) size = std::min(size + (size + kStepShareDivisor - 1) / kStepShareDivisor, kLargestPixelSize);
    return size;
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 boxSize)
    : typeface_(format.typeface), fontSize_(format.size) {
    const std::vector<MarkedCharacter> marked = Read(text, format);
    Block block(marked, format, fontSize_, boxSize.x);
    while (format.minSize > 0 && fontSize_ > format.minSize && !block.Fits(boxSize)) {
        fontSize_ = std::max(format.minSize, std::floor(fontSize_ * kShrinkStep));
        block = Block(marked, format, fontSize_, boxSize.x);
    }
    characters_ = std::move(block.characters);
    size_ = block.size;
    lineCount_ = Count(block.lines);

    const Vec2 shares = Shares(format.align);
    float top = boxSize.y - (boxSize.y - size_.y) * shares.y;
    for (const Line& line : block.lines) {
        endPen_ = {(boxSize.x - line.width) * shares.x, top - line.fontSize * Font::kAscent};
        for (size_t i = line.first; i < line.end; ++i) {
            characters_[i].pen = endPen_;
            endPen_.x += characters_[i].advance;
        }
        top -= line.fontSize * Font::kLineHeight * format.lineSpacing;
    }
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextFormat& format, std::optional<float> width) {
    return Block(Read(text, format), format, format.size, width.value_or(INFINITY)).size;
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::u32string codes;
    for (const MarkedCharacter& character : ReadRichText(text)) codes += character.code;
    return EncodeUtf8(codes);
}

Box TextLayout::Caret(int index) const {
    const Vec2 pen = HasIndex(characters_, index) ? characters_[index].pen : endPen_;
    const Vec2 top = pen + Vec2(0, fontSize_ * Font::kAscent);
    return {top - Vec2(0, fontSize_ * Font::kLineHeight), top};
}

void TextLayout::Draw(DrawList& list, Vec2 corner, const TextPaint& paint) const {
    if (paint.color.a <= 0) return;
    if (paint.outlineWidth > 0) DrawPass(list, corner, paint, true);
    DrawPass(list, corner, paint, false);
}

void TextLayout::DrawPass(DrawList& list, Vec2 corner, const TextPaint& paint, bool isOutline) const {
    const float density = list.PixelsPerUnit();
    for (const Character& character : characters_) {
        const Vec2 pen = corner + character.pen;
        const float pixels = character.size * density;
        if (IsBlank(character.code) || !(pixels >= 1)) continue;
        if (!list.IsVisible(Box::Around(pen, Vec2(3 * character.size)))) continue;

        const int pixelSize = PixelSizeFor(pixels);
        // A glyph made for this very size is drawn pixel for pixel, which keeps small print sharp.
        const float unit =
            pixelSize == RoundToInt(pixels) ? 1 / density : character.size / static_cast<float>(pixelSize);
        const float outline = std::min(paint.outlineWidth, character.size / 2) / unit;
        const auto& [sprite, area] =
            GlyphCache::Shared().Get({character.code, typeface_, pixelSize,
                                      isOutline ? std::max(Round(outline / kOutlineStep), 1.0f) * kOutlineStep : 0});
        if (!sprite) continue;

        const Color own = character.color.value_or(paint.color.WithAlpha(1));
        const Color color = isOutline ? paint.outlineColor : own.WithAlpha(1);
        const Vec2 origin = list.SnapToPixel(pen);
        list.AddSprite(sprite.get(), {origin + area.min * unit, origin + area.max * unit},
                       color.WithAlpha(color.a * own.a * paint.color.a));
    }
}
