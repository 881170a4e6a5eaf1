/*
 * Declares a tween of local scale whose ends both start at 1, the unscaled size.
 */
#pragma once

#include "engine/animation/ValueTween.h"

/// Scales the object.
class TweenScale : public ValueTween<TweenScale, Vec3> {
public:
    TweenScale() : ValueTween(Vec3(1)) {}

    Vec3 Value() const;
    void SetValue(Vec3 value);

    void Describe(Fields& fields) override;
};
