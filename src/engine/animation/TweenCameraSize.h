#pragma once

#include "engine/animation/Tween.h"

/// Zooms the object's camera; the size is half the height that it sees.
class TweenCameraSize : public Tween {
public:
    float from = 1;
    float to = 1;

    float Value() const;
    void SetValue(float value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenCameraSize> Begin(const Ref<SceneObject>& object, float seconds, float target) {
        return BeginTowards<TweenCameraSize>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }
};
