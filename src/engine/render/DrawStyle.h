#pragma once

#include "engine/core/Color.h"

class Fields;

/// How a drawing's colours are changed, in the order of the fields. The default changes nothing.
struct DrawStyle {
    Color tint;
    /// 1 takes all colour out.
    float grey = 0;
    /// Painted over the shape, as strongly as its alpha: ice, poison, a silhouette.
    Color overlay{1, 1, 1, 0};
    /// 1 is pure white.
    float flash = 0;
    float opacity = 1;
    /// Adds its light to what lies behind, in place of covering it.
    bool additive = false;

    /// This style, applied to a part of something that has the style `outer`.
    DrawStyle Within(const DrawStyle& outer) const;
    /// The overlay and the flash as one coat of paint.
    Color Coat() const;
    void Describe(Fields& fields);
};
