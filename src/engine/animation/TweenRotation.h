#pragma once

#include "engine/animation/Tween.h"

/// Turns the object through (pitch, yaw, roll) in degrees, whole turns included.
class TweenRotation : public Tween {
public:
    Vec3 from{0};
    Vec3 to{0};

    Vec3 Value() const;
    void SetValue(Vec3 value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenRotation> Begin(const Ref<SceneObject>& object, float seconds, Vec3 target) {
        return BeginTowards<TweenRotation>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }
};
