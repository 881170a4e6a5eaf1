#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class Text;

/// Sits on every root canvas and keeps the cameras out of it. The oldest draws all canvases, so that orders count
/// across them.
class UiOverlay final : public Renderer {
public:
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;
    void DrawAhead(DrawList& list) override;

    /// Draws `words` as the text would show them (its own text when empty), at every size that it takes between its
    /// own and `largestScale` times that, with the next frame drawn, shown or not: see `Text::MakeGlyphsAhead`.
    static void AskAhead(const Ref<Text>& text, const std::string& words, float largestScale);

private:
    struct Ahead {
        Ref<Text> text;
        std::string words;
        float largestScale;
    };
    static std::vector<Ahead>& Asked();
};
