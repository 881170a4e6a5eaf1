#pragma once

#include <optional>

#include "engine/render/DrawStyle.h"
#include "engine/scene/Behaviour.h"

class DrawList;

/// Base of everything that is drawn. A camera draws the running renderers of its layers by rising `sortOrder`, then
/// from far (large z) to near, then in scene order. A `RenderGroup` above it can style it and sort it with others.
class Renderer : public Behaviour {
public:
    int sortOrder = 0;
    /// A template sets its members directly: `tint`, `additive`, `opacity`...
    DrawStyle style;

    void Describe(Fields& fields) override;

    /// The list comes with this object's transform and the style set. Must not change the scene or any game state.
    virtual void Draw(DrawList& list) = 0;
    /// An overlay is drawn once, over all cameras, and its world is the logical screen. Renderers below its object
    /// are left for it to draw.
    virtual bool IsOverlay() const { return false; }
    /// For an overlay: what is asked to be drawn ahead of its showing, into a list that is never shown, so that what a
    /// first draw makes (glyphs) is made, and goes up to the device, on this frame.
    virtual void DrawAhead(DrawList&) {}
    /// The upright box around it in the world, also while inactive. Just its position if it has no extent of its own.
    Box Bounds() const;

protected:
    /// What it covers in its own space, if that is known.
    virtual std::optional<Box> LocalBounds() const { return std::nullopt; }
};
