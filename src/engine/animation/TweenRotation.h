#pragma once

#include "engine/animation/ValueTween.h"

struct FieldValue;

/// (pitch, yaw, roll). A template may write one number, for the roll alone.
struct EulerAngles : Vec3 {
    EulerAngles(Vec3 degrees = Vec3(0)) : Vec3(degrees) {}
    EulerAngles(float pitch, float yaw, float roll) : Vec3(pitch, yaw, roll) {}
};

void ReadField(EulerAngles& field, const FieldValue& value);

/// Turns the object through (pitch, yaw, roll) in degrees, whole turns included.
class TweenRotation : public ValueTween<TweenRotation, Vec3, EulerAngles> {
public:
    TweenRotation() : ValueTween(Vec3(0)) {}

    Vec3 Value() const;
    void SetValue(Vec3 value);

    void Describe(Fields& fields) override;
};
