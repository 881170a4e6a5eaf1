/*
 * Declares a tween of a UiRect's size whose ends both start at 100 by 100.
 */
#pragma once

#include "engine/animation/ValueTween.h"

/// Resizes a UI rectangle.
class TweenSize : public ValueTween<TweenSize, Vec2> {
public:
    TweenSize() : ValueTween(Vec2(100)) {}

    Vec2 Value() const;
    void SetValue(Vec2 value);

    void Describe(Fields& fields) override;
};
