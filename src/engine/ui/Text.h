#pragma once

#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"

enum class TextFace { Body, Title };
ENUM_NAMES(TextFace, Body, Title);

/// Text in a rectangle, shrunk where it would not fit. Rich text takes `<color=..>` and `<size=..>` tags.
class Text : public Graphic {
public:
    Text();
    ~Text() override;
    void Describe(Fields& fields) override;
    float PreferredSize(int axis) const override;
    void Paint(UiPainter& painter) const override;

    const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text);
    /// What the player reads: the text less its tags.
    std::string PlainText() const;
    float FontSize() const { return size_; }
    void SetFontSize(float size);
    /// Turn it off for whatever a player typed.
    void SetRich(bool rich);
    void SetWrap(bool wrap);
    void SetShrink(bool shrink);
    /// Where the text sits in its rectangle, as a pivot: (0, 1) is top left.
    Vec2 Align() const { return align_.Centre(); }
    void SetAlign(Vec2 align);

    /// Both answer at once, before any frame: the width unwrapped, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The unwrapped width that another text would have in this one's style.
    float WidthOf(const std::string& text) const;
    /// The share of its font size at which it is drawn; below 1 when it had to shrink.
    float FitScale() const;

    Color outlineColor = Color::FromHex(0x0b0a1a);

private:
    struct Shaped;
    const Shaped& Shape() const;
    void Invalidate();

    std::string text_;
    TextFace font_ = TextFace::Body;
    float size_ = 36;
    Anchors align_;
    float outline_ = 0;
    float lineSpacing_ = 1;
    bool wrap_ = false;
    bool rich_ = true;
    bool shrink_ = true;
    mutable std::unique_ptr<Shaped> shaped_;
    mutable std::optional<float> preferredWidth_;
};
