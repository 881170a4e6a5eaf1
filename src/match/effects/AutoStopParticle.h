#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class Particles;

/// Plays an emitter for a while.
class AutoStopParticle : public Behaviour {
public:
    Ref<Particles> particle;
    float lifeTime = 1;
    Countdown currentLifeTime;

    /// A `delayStop` above 0 becomes the new `lifeTime`.
    void Play(float delayStop = -1);

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
