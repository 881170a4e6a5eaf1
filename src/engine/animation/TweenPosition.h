#pragma once

#include <optional>

#include "engine/animation/AnimatedPosition.h"
#include "engine/animation/ValueTween.h"

/// Moves the object: its anchored position in a UI, else its local position.
class TweenPosition : public ValueTween<TweenPosition, Vec3> {
public:
    bool worldSpace = false;
    /// `from` and `to` are offsets from where the object stood when first tweened.
    bool relative = false;

    TweenPosition() : ValueTween(Vec3(0)) {}

    Vec3 Value() const;
    void SetValue(Vec3 value);

    void Describe(Fields& fields) override;

private:
    Vec3 Current() const;
    Vec3 Origin() const;
    /// Found once, since a tween sets its value every frame.
    const AnimatedPosition& Target() const;

    mutable std::optional<Vec3> origin_;
    mutable std::optional<AnimatedPosition> target_;
};
