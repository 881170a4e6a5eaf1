/*
 * Blends local Euler angles number by number, so going from 0 to 720 makes two full turns.
 */
#include "engine/animation/TweenRotation.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenRotation);

void ReadField(EulerAngles& field, const FieldValue& value) {
    // The cast picks the Vec3 overload; without it this function would call itself.
    if (value.json.IsArray()) return ReadField(static_cast<Vec3&>(field), value);
    // A plain 90 becomes (0, 0, 90).
    field = Vec3(0, 0, value.json.ToFloat());
}

Vec3 TweenRotation::Value() const { return RawObject().LocalEuler(); }

void TweenRotation::SetValue(Vec3 value) { RawObject().SetLocalEuler(value); }

void TweenRotation::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
