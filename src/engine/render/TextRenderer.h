#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

/// A line of rich text in the world, centred on its object. Its size and outline are in hundredths of a world unit.
class TextRenderer : public Renderer {
public:
    std::string text;
    Typeface typeface = Typeface::Title;
    float size = 32;
    Color color;
    Color outlineColor = kBlack;
    float outlineWidth = 0;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
};
