#pragma once

#include "engine/animation/Tween.h"

/// A tween of one value between `from` and `to`. `Self` is the deriving class, which has `Value` and `SetValue`.
template <class Self, class T, class Field = T>
class ValueTween : public Tween {
public:
    Field from;
    Field to;

    /// Tweens the object from its current value to `target`; at once when `seconds` is not above 0.
    static Ref<Self> Begin(const Ref<SceneObject>& object, float seconds, T target) {
        return BeginTowards<Self>(object, seconds, target);
    }
    void SetStartToCurrentValue() { from = static_cast<Self*>(this)->Value(); }
    void SetEndToCurrentValue() { to = static_cast<Self*>(this)->Value(); }

protected:
    explicit ValueTween(T initial) : from(initial), to(initial) {}
    void Apply(float factor, bool) override { static_cast<Self*>(this)->SetValue(Blend<T>(from, to, factor)); }
};
