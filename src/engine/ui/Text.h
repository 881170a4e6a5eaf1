#pragma once

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

/// Text in a rectangle, shrunk where it would not fit. Rich text takes `<color=..>` and `<size=..>` tags.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    float PreferredSize(int axis) const override;
    void Paint(DrawList& list) const override;

    const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text);
    /// What the player reads: the text less its tags.
    std::string PlainText() const;
    float FontSize() const { return size_; }
    void SetFontSize(float size);
    /// Turn it off for whatever a player typed.
    void SetOutlineWidth(float width);
    void SetRich(bool rich);
    /// Where the text sits in its rectangle, as a pivot: (0, 1) is top left.
    Vec2 Align() const { return align_.Centre(); }

    /// Both answer at once, before any frame: the width unwrapped, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The characters as they are set, from the rectangle's lower left corner.
    const TextLayout& Typeset() const;
    /// Makes the glyphs of `words` (its own text when empty), as it would show them at every size from its own to
    /// `largestScale` times that, with the next frame drawn, even while it is hidden: a text that pops in from larger
    /// is drawn at a new size nearly every frame, and each size's glyphs are made on the frame that first shows it.
    void MakeGlyphsAhead(const std::string& words, float largestScale);
    /// Draws `words` in its place as it would show them, whatever its colour.
    void PaintAhead(DrawList& list, const std::string& words) const;

    Color outlineColor = Color::FromHex(0x0b0a1a);

private:
    TextFormat CurrentFormat() const;
    bool MustFit() const;
    template <class T>
    void Change(T& setting, T value);

    std::string text_;
    Typeface font_ = Typeface::Body;
    float size_ = 36;
    Anchors align_;
    float outline_ = 0;
    float lineSpacing_ = 1;
    bool wrap_ = false;
    bool rich_ = true;
    bool shrink_ = true;
    mutable std::optional<TextLayout> typeset_;
    mutable Vec2 typesetIn_{0};
    mutable std::optional<float> preferredWidth_;
};
