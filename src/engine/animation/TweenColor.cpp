/*
 * Carries the blended colour to and from the object's tint, which is looked up at each read and
 * write, not kept.
 */
#include "engine/animation/TweenColor.h"

#include "engine/animation/AnimatedTint.h"
#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenColor);

Color TweenColor::Value() const { return AnimatedTint::ForColor(RawObject()).Get(); }

void TweenColor::SetValue(Color value) { AnimatedTint::ForColor(RawObject()).Set(value); }

void TweenColor::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
