/*
 * Drives a repeating strike with three countdowns that OnFrame runs down: the wait, the charge and
 * the visible beam. Beam picks a ball and starts the charge, and ActuallyBeam strikes that same
 * ball, which targetBall carries from one to the other, and starts the next wait.
 */
#include "match/maps/MapZeus.h"

#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "match/audio/AudioManager.h"
#include "match/effects/AutoStopParticle.h"
#include "match/effects/LineBeamAnimator.h"
#include "match/maps/LightningBall.h"

REGISTER_BEHAVIOUR(MapZeus);

namespace {

// Set apart from chargeTime, whose default is also 2, so a change to one needs a look at the
// other.
constexpr float kChargeGlowTime = 2;

}  // namespace

void MapZeus::Describe(Fields& fields) {
    EnvironmentManager::Describe(fields);
    REQUIRED_FIELDS(ballsContainer, effect_coreCharge, effect_coreBeam, lba_coreBeam, asCharge);
    OPTIONAL_FIELDS(timeTillBeamRange, chargeTime, beamLifeTime);
    ACTIONS(Beam);
}

void MapZeus::OnCreate() {
    EnvironmentManager::OnCreate();
    mapZeus = this;
    balls = ballsContainer->GetAllInChildren<LightningBall>();
    StartBeamTimer();
}

void MapZeus::OnFrame() {
    const float dt = Time::Delta();
    if (currentTimeTillBeam.Expires(dt)) Beam();
    if (currentBeamLifeTime.Expires(dt)) effect_coreBeam->SetActive(false);
    if (currentChargeTime.Expires(dt)) ActuallyBeam();
}

void MapZeus::StartBeamTimer() { currentTimeTillBeam = GetRandomWithin(timeTillBeamRange); }

void MapZeus::Beam() {
    if (AudioManager::instance()) asCharge->group = AudioManager::instance()->mixerGroupSFX;
    asCharge->Play();
    effect_coreBeam->SetActive(false);
    targetBall = Random::Game().Pick(balls);
    effect_coreCharge->Play(kChargeGlowTime);
    targetBall->effect_charge->Play(kChargeGlowTime);
    currentChargeTime = chargeTime;
}

void MapZeus::ActuallyBeam() {
    // The wait counts from the strike, so with the defaults strikes come 6 to 8 seconds apart: 4
    // to 6 of waiting and 2 of charging.
    StartBeamTimer();
    currentBeamLifeTime = beamLifeTime;
    effect_coreBeam->SetActive(true);
    // The end is set before the update, so that the beam is laid towards the new ball.
    lba_coreBeam->endObj = targetBall->Object();
    lba_coreBeam->UpdateBeam();
    targetBall->Explode();
}
