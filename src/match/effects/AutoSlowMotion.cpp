/*
 * Waits out a countdown loaded on activation, then plays a Spotlight built from the fields.
 * StartEffect is also an action, which leaves the countdown as it is.
 */
#include "match/effects/AutoSlowMotion.h"

#include "engine/Engine.h"
#include "skills/Spotlight.h"

REGISTER_BEHAVIOUR(AutoSlowMotion);

namespace {

constexpr float kFadeShare = 0.25f;

}  // namespace

void AutoSlowMotion::Describe(Fields& fields) {
    OPTIONAL_FIELDS(delay, timeScale, slowDur, dimDur);
    ACTIONS(StartEffect);
}

// With the default dimDur of 0.4, the third value is 0.4 * 0.25 = 0.1.
void AutoSlowMotion::StartEffect() { Spotlight{timeScale, slowDur, dimDur * kFadeShare, dimDur}.Play(); }

void AutoSlowMotion::OnFrame() {
    if (currentDelay.Expires(Time::Delta())) StartEffect();
}
