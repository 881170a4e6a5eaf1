#pragma once

#include "engine/animation/ValueTween.h"

/// Zooms the object's camera; the size is half the height that it sees.
class TweenCameraSize : public ValueTween<TweenCameraSize, float> {
public:
    TweenCameraSize() : ValueTween(1) {}

    float Value() const;
    void SetValue(float value);

    void Describe(Fields& fields) override;
};
