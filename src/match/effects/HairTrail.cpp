/*
 * Turns movement into particle velocity. Each frame takes its speed from forcedSpeed, else from
 * charging, else from the distance moved since the last frame, and SetMoveSpeed clamps it and
 * passes it to the emitters. GrayOut puts psGray in the place of ps, so later speeds drive the
 * grey hair.
 */
#include "match/effects/HairTrail.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "match/utility/AttachTransform.h"

REGISTER_BEHAVIOUR(HairTrail);

namespace {

constexpr float kChargingRise = 0.5f;

}  // namespace

void HairTrail::SetMoveSpeed(float speed, float speedRangeMult, float yMult) {
    // With the default range of 1 to 10 and a cap of 0.5, movement gives 1 to 5; standing still or
    // backing away gives 1.
    const float back = Clamp(speed, speedRange[0], speedRange[1] * speedRangeMult);
    const Vec2 velocity(back, yMult == 0 ? oriMultY : back * yMult);
    ps->SetVelocity(velocity);
    if (psUlti->IsPlaying()) psUlti->SetVelocity(velocity);
}

void HairTrail::SetUlti(bool isOn) {
    isUlti = isOn;
    if (isOn) {
        psUlti->Play();
    } else {
        psUlti->Stop();
    }
}

void HairTrail::GrayOut() {
    ps->Stop();
    ps->Object()->SetActive(false);
    ps = psGray;
    ps->Object()->SetActive(true);
    ps->Play();
}

void HairTrail::Describe(Fields& fields) {
    REQUIRED_FIELDS(ps, psGray, psUlti, attachTrans);
    OPTIONAL_FIELDS(baseSpeed, moveSpeedCap, speedRange, forcedSpeed);
}

void HairTrail::OnCreate() {
    // Must be read before the first SetMoveSpeed, which overwrites the velocity.
    oriMultY = ps->Velocity().y;
    ps->Play();
}

void HairTrail::OnFrame() {
    const float x = Position().x;
    if (forcedSpeed != 0) {
        SetMoveSpeed(forcedSpeed);
    } else if (isCharging) {
        SetMoveSpeed(speedRange[1], 1, kChargingRise);
    } else {
        const bool facesLeft = Object()->WorldScale().x > 0;
        // Advancing lowers x when facing left, so the difference is flipped to stay positive.
        SetMoveSpeed((facesLeft ? lastX - x : x - lastX) * baseSpeed, moveSpeedCap);
    }
    // Updated in every case, so the ground covered during a charge does not count as one huge step
    // after it.
    lastX = x;
}
