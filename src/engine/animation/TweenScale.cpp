/*
 * Reads and writes the object's local scale, which the base class blends between the two ends.
 */
#include "engine/animation/TweenScale.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenScale);

Vec3 TweenScale::Value() const { return RawObject().LocalScale(); }

void TweenScale::SetValue(Vec3 value) { RawObject().SetLocalScale(value); }

void TweenScale::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
