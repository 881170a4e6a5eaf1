#pragma once

#include "engine/animation/ValueTween.h"
#include "engine/core/Color.h"

/// Blends the colour of the object's graphic or renderer.
class TweenColor : public ValueTween<TweenColor, Color> {
public:
    TweenColor() : ValueTween(kWhite) {}

    Color Value() const;
    void SetValue(Color value);

    void Describe(Fields& fields) override;
};
