#pragma once

#include "engine/render/Renderer.h"

/// Sits on every root canvas and keeps the cameras out of it. The oldest draws all canvases, so that orders count
/// across them.
class UiOverlay final : public Renderer {
public:
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override;
};
