#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"

/// Blends the colour of the object's graphic or renderer.
class TweenColor : public Tween {
public:
    Color from;
    Color to;

    Color Value() const;
    void SetValue(Color value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<TweenColor> Begin(const Ref<SceneObject>& object, float seconds, Color target) {
        return BeginTowards<TweenColor>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Blend(from, to, factor)); }
};
