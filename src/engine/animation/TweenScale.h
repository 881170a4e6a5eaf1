#pragma once

#include "engine/animation/Tween.h"

/// Scales the object.
class TweenScale : public Tween {
public:
    Vec3 from{1};
    Vec3 to{1};

    Vec3 Value() const;
    void SetValue(Vec3 value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenScale> Begin(const Ref<SceneObject>& object, float seconds, Vec3 target) {
        return BeginTowards<TweenScale>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }
};
