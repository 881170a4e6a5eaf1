/*
 * Lays text out in its rectangle and draws it, keeping the layout and the preferred width until
 * something makes them stale. Setters go through Change, which drops both caches; a new rectangle
 * size is noticed only when Typeset is next called. Everything that measures or draws takes its
 * settings from CurrentFormat, so the two agree.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiOverlay.h"

REGISTER_BEHAVIOUR(Text);

namespace {

constexpr float kSmallestSize = 4;

// Counts rows from the top, while align.y grows upwards, hence the flip: (0, 1) gives 0, the
// centre gives 4 and (1, 0) gives 8.
TextAlign NearestAlign(Vec2 align) {
    const int column = RoundToInt(Clamp01(align.x) * 2);
    const int row = RoundToInt(Clamp01(1 - align.y) * 2);
    return static_cast<TextAlign>(row * 3 + column);
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL_FIELDS(text_, font_, size_, align_, wrap_, lineSpacing_, outline_, outlineColor, rich_, shrink_);
    ACTIONS(SetText);
}

template <class T>
void Text::Change(T& setting, T value) {
    // Setting an equal value costs nothing: the caches survive and no layout is invalidated.
    if (setting == value) return;
    setting = std::move(value);
    typeset_.reset();
    preferredWidth_.reset();
    Layout::Invalidate(RawObject());
}

void Text::SetText(std::string text) { Change(text_, std::move(text)); }
void Text::SetFontSize(float size) { Change(size_, size); }
void Text::SetOutlineWidth(float width) { Change(outline_, width); }

void Text::SetRich(bool rich) { Change(rich_, rich); }

std::string Text::PlainText() const { return rich_ ? TextLayout::WithoutTags(text_) : text_; }

float Text::PreferredSize(int axis) const { return axis == kAxisX ? PreferredWidth() : PreferredHeight(); }

// Both round up, so that a rectangle fitted to the text never makes it wrap or shrink.
float Text::PreferredWidth() const {
    if (!preferredWidth_) preferredWidth_ = std::ceil(TextLayout::PreferredSize(text_, CurrentFormat()).x);
    return *preferredWidth_;
}

// Not cached, because it depends on the rectangle's present width, and a resize does not clear the
// caches.
float Text::PreferredHeight() const {
    return std::ceil(TextLayout::PreferredSize(text_, CurrentFormat(), Rect()->Width()).y);
}

const TextLayout& Text::Typeset() const {
    const Vec2 room = Rect()->Size();
    // The exchange must stay on the left of the test, so that the new size is recorded even when
    // there is no layout yet. The returned reference lasts only until the next setter or
    // re-layout.
    if (std::exchange(typesetIn_, room) != room || !typeset_) typeset_.emplace(text_, CurrentFormat(), room);
    return *typeset_;
}

void Text::Paint(DrawList& list) const {
    const Box box = Rect()->LocalBox();
    // Only text that must fit is culled by its box. Other text may spill out of the rectangle, so
    // a box out of view proves nothing about its glyphs.
    if (text_.empty() || (MustFit() && !list.IsVisible(box))) return;
    Typeset().Draw(list, box.min, {.color = color, .outlineColor = outlineColor, .outlineWidth = outline_});
}

void Text::MakeGlyphsAhead(const std::string& words, float largestScale) {
    UiOverlay::AskAhead(this, words, largestScale);
}

void Text::PaintAhead(DrawList& list, const std::string& words) const {
    // A separate layout, so that drawing other words leaves the cached one for the real text
    // alone.
    const TextLayout layout(words.empty() ? text_ : words, CurrentFormat(), Rect()->Size());
    layout.Draw(list, Rect()->LocalBox().min,
                {.color = color.WithAlpha(1), .outlineColor = outlineColor.WithAlpha(1), .outlineWidth = outline_});
}

// A rectangle with no area only marks a place.
bool Text::MustFit() const { return shrink_ && Rect()->Width() > 0 && Rect()->Height() > 0; }

TextFormat Text::CurrentFormat() const {
    // A rectangle without width cannot wrap, and the lower size limit is passed only when the text
    // has to fit an actual area.
    return {.typeface = font_,
            .size = size_,
            .align = NearestAlign(Align()),
            .lineSpacing = lineSpacing_,
            .wrap = wrap_ && Rect()->Width() > 0,
            .rich = rich_,
            .minSize = MustFit() ? kSmallestSize : 0};
}
