/*
 * Play starts the emitter and loads the countdown that OnFrame runs down to stop it. Activation by
 * itself starts neither.
 */
#include "match/effects/AutoStopParticle.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"

REGISTER_BEHAVIOUR(AutoStopParticle);

void AutoStopParticle::Describe(Fields& fields) {
    REQUIRED_FIELDS(particle);
    OPTIONAL_FIELDS(lifeTime);
}

void AutoStopParticle::Play(float delayStop) {
    // Play(3) followed by Play() runs for 3 seconds both times.
    if (delayStop > 0) lifeTime = delayStop;
    currentLifeTime = lifeTime;
    particle->Play();
}

void AutoStopParticle::OnFrame() {
    if (currentLifeTime.Expires(Time::Delta())) particle->Stop();
}
