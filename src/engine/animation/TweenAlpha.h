#pragma once

#include "engine/animation/Tween.h"

/// Fades the object's group, else its graphic or renderer, else everything drawn below it.
class TweenAlpha : public Tween {
public:
    float from = 1;
    float to = 1;

    float Value() const;
    void SetValue(float value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenAlpha> Begin(const Ref<SceneObject>& object, float seconds, float target) {
        return BeginTowards<TweenAlpha>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }
};
