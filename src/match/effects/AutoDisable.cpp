/*
 * Activation loads a countdown from lifeTime, each frame advances it, and its expiry switches the
 * object off.
 */
#include "match/effects/AutoDisable.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(AutoDisable);

void AutoDisable::Describe(Fields& fields) { OPTIONAL_FIELDS(lifeTime); }

// Changes lifeTime too, so later activations use the new time.
void AutoDisable::SetLifeTime(float seconds) { currentLifeTime = lifeTime = seconds; }

void AutoDisable::OnFrame() {
    if (currentLifeTime.Expires(Time::Delta())) SetActive(false);
}
