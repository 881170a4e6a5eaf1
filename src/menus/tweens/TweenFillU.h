/*
 * The two helpers that jump to an end write through SetValue, so from and to land on the image
 * itself.
 */
#pragma once

#include "engine/animation/ValueTween.h"

/// Moves the fill of its object's image.
class TweenFillU : public ValueTween<TweenFillU, float> {
public:
    TweenFillU() : ValueTween(100) {}

    float Value() const;
    void SetValue(float value);
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    void Describe(Fields& fields) override;
};
