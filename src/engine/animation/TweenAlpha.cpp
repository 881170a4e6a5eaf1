/*
 * Reads and writes opacity through a cached AnimatedTint, clamping what it writes because an eased
 * factor may overshoot.
 */
#include "engine/animation/TweenAlpha.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(TweenAlpha);

float TweenAlpha::Value() const { return Target().Get().a; }

void TweenAlpha::SetValue(float value) { Target().SetAlpha(Clamp01(value)); }

AnimatedTint TweenAlpha::Target() const {
    // Looked up again once the cached target is no longer held.
    if (!target_ || !target_->IsHeld()) target_.emplace(AnimatedTint::ForAlpha(RawObject()));
    return *target_;
}

void TweenAlpha::Describe(Fields& fields) {
    Tween::Describe(fields);
    OPTIONAL_FIELDS(from, to);
}
