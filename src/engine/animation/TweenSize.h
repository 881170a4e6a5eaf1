#pragma once

#include "engine/animation/Tween.h"

/// Resizes a UI rectangle.
class TweenSize : public Tween {
public:
    Vec2 from{100};
    Vec2 to{100};

    Vec2 Value() const;
    void SetValue(Vec2 value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenSize> Begin(const Ref<SceneObject>& object, float seconds, Vec2 target) {
        return BeginTowards<TweenSize>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }
};
