#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiBehaviour.h"

class DrawList;

/// Something drawn in a rectangle.
class Graphic : public UiBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The length that its content asks of a layout.
    virtual float PreferredSize(int axis) const = 0;
    /// Draws in the object's own space.
    virtual void Paint(DrawList& list) const = 0;

    Color color;
    /// Takes the touches on its rectangle, however transparent, and hands them to the nearest handler at or above it.
    bool touch = false;
    bool grey = false;
    /// Stands over the whole screen, as a popup's dim does. While it is shown at full strength, what is drawn
    /// behind it, itself with it, is drawn once into a picture, which stands in for it on the next frames.
    bool backdrop = false;
};
