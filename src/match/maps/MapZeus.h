#pragma once

#include "engine/core/Countdown.h"
#include "match/maps/EnvironmentManager.h"

class AutoStopParticle;
class LightningBall;
class LineBeamAnimator;
class SoundSource;

/// A map whose core, again and again, waits, charges one of its lightning balls and then strikes it.
class MapZeus : public EnvironmentManager {
public:
    float chargeTime = 2;
    /// Runs while `targetBall` is about to explode.
    Countdown currentChargeTime;
    Ref<LightningBall> targetBall;

    void StartBeamTimer();
    /// Begins a charge.
    void Beam();
    /// Strikes the charged ball.
    void ActuallyBeam();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<SceneObject> ballsContainer, effect_coreBeam;
    Ref<AutoStopParticle> effect_coreCharge;
    Ref<LineBeamAnimator> lba_coreBeam;
    Ref<SoundSource> asCharge;
    std::vector<Ref<LightningBall>> balls;
    std::vector<float> timeTillBeamRange{4, 6};
    float beamLifeTime = 1;
    Countdown currentTimeTillBeam, currentBeamLifeTime;
};
