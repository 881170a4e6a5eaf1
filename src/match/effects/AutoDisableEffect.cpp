/*
 * Hooks the clearing into deactivation, so the trails are emptied whether the timer or a caller
 * switches the object off. The base call still resets the countdown.
 */
#include "match/effects/AutoDisableEffect.h"

#include "engine/Engine.h"
#include "engine/render/TrailRibbon.h"

REGISTER_BEHAVIOUR(AutoDisableEffect);

void AutoDisableEffect::Describe(Fields& fields) {
    AutoDisable::Describe(fields);
    OPTIONAL_FIELDS(trailRenderers);
}

void AutoDisableEffect::OnDeactivate() {
    AutoDisable::OnDeactivate();
    for (const auto& trail : trailRenderers) trail->Clear();
}
