#pragma once

#include "engine/animation/Tween.h"

struct FieldValue;

/// (pitch, yaw, roll). A template may write one number, for the roll alone.
struct EulerAngles : Vec3 {
    EulerAngles(Vec3 degrees = Vec3(0)) : Vec3(degrees) {}
    EulerAngles(float pitch, float yaw, float roll) : Vec3(pitch, yaw, roll) {}
};

void ReadField(EulerAngles& field, const FieldValue& value);

/// Turns the object through (pitch, yaw, roll) in degrees, whole turns included.
class TweenRotation : public Tween {
public:
    EulerAngles from;
    EulerAngles to;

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
    void Apply(float factor, bool) override { SetValue(Blend<Vec3>(from, to, factor)); }
};
