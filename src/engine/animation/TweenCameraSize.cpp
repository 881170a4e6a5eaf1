/*
 * Blends the size of the Camera on the tween's own object, which must have one before a value is
 * read or set.
 */
#include "engine/animation/TweenCameraSize.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenCameraSize);

float TweenCameraSize::Value() const { return Get<Camera>()->size; }

void TweenCameraSize::SetValue(float value) { Get<Camera>()->size = value; }

void TweenCameraSize::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
