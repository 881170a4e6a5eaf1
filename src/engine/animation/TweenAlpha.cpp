#include "engine/animation/TweenAlpha.h"

#include "engine/animation/AnimatedTint.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenAlpha);

float TweenAlpha::Value() const { return AnimatedTint::ForAlpha(RawObject()).Get().a; }

void TweenAlpha::SetValue(float value) { AnimatedTint::ForAlpha(RawObject()).SetAlpha(Clamp01(value)); }

void TweenAlpha::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
