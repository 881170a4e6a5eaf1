#pragma once

#include "engine/render/DrawStyle.h"
#include "engine/scene/Behaviour.h"

/// Treats the renderers on and below its object as one figure: its style applies to them all, and nothing else is
/// drawn between them, so that the limbs of two cut-out figures never interleave. Groups nest.
class RenderGroup : public Behaviour {
public:
    /// A template sets its members directly.
    DrawStyle style;
    /// With the object's z, places the whole among other renderers; the parts' own orders count within it only.
    int sortOrder = 0;
    /// Off, the group only styles.
    bool sortsAsOne = true;

    void Describe(Fields& fields) override;
};
