#pragma once

#include <optional>

#include "engine/animation/AnimatedTint.h"
#include "engine/animation/ValueTween.h"

/// Fades the object's group, else its graphic or renderer, else everything drawn below it.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
public:
    TweenAlpha() : ValueTween(1) {}

    float Value() const;
    void SetValue(float value);

    void Describe(Fields& fields) override;

private:
    /// Found once, since a tween sets its value every frame.
    AnimatedTint Target() const;

    mutable std::optional<AnimatedTint> target_;
};
