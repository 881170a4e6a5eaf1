/*
 * Clears the listed emitters and trails on deactivation, so that nothing left from one use shows
 * at the next.
 */
#include "match/effects/AutoResetEffect.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "engine/render/TrailRibbon.h"

REGISTER_BEHAVIOUR(AutoResetEffect);

void AutoResetEffect::Describe(Fields& fields) { OPTIONAL_FIELDS(particles, trails); }

void AutoResetEffect::OnDeactivate() {
    for (const auto& emitter : particles) emitter->Clear();
    for (const auto& trail : trails) trail->Clear();
}
