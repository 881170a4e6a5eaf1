#pragma once

#include "engine/animation/Tween.h"

/// Moves the fill of its object's progress bar, and leaves the bar's own progress and texts alone.
class TweenProg : public Tween {
public:
    float from = 1;
    float to = 1;

    /// Without a bar it reads 0 and writes nothing.
    float Value() const;
    void SetValue(float value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    static Ref<TweenProg> Begin(const Ref<SceneObject>& object, float seconds, float target) {
        return BeginTowards<TweenProg>(object, seconds, target);
    }

    void Describe(Fields& fields) override;

protected:
    void Apply(float factor, bool) override { SetValue(Lerp(from, to, factor)); }
};
