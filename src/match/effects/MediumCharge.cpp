/*
 * Starts, sizes and ends the emitters and the sound of a charge. StartCharging restarts the main
 * emitter from empty, SetChargeMult resizes the particles as the charge grows, and StopCharging
 * ends the emission at once or after the owner's delay for the selected skill slot.
 */
#include "match/effects/MediumCharge.h"

#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/audio/AudioManager.h"

REGISTER_BEHAVIOUR(MediumCharge);

void MediumCharge::Describe(Fields& fields) { OPTIONAL_FIELDS(trackRotation, isMultScale, effectPreLaunch, acCharge); }

Ref<Particles> MediumCharge::effectMain() const { return Get<Particles>(); }

void MediumCharge::StartCharging() {
    if (acCharge) asCharge = AudioManager::Play(acCharge);
    // The last shot's afterglow must not put out this charge.
    StopRoutines();
    SetActive(true);
    effectMain()->Clear();
    effectMain()->Play();
    Object()->SetLocalScale(Vec3(1));
}

void MediumCharge::StopCharging() {
    const int slot = owner->SelectedSkillSlot();
    if (const float delay = At(owner->delayOffFxPostLaunch, slot); delay == 0) {
        effectMain()->Stop();
    } else {
        Run(DelayDisable(delay));
    }
    // A slot may force its pre-launch effect to play on past the charge.
    if (effectPreLaunch && !At(owner->forceEffectPreLaunch, slot)) effectPreLaunch->Stop();
    if (asCharge) AudioManager::FadeOut(asCharge);
}

Routine MediumCharge::DelayDisable(float delay) {
    co_await Wait::Seconds(delay);
    effectMain()->Stop();
    effectMain()->Clear();
}

void MediumCharge::SetChargeMult(float mult, float maxMult) {
    if (!isMultScale) return;
    // The sizes are read before the first change, so each factor multiplies the original and does
    // not build on the last.
    if (parts_.empty()) {
        for (const auto& part : Object()->GetAllInChildren<Particles>()) parts_.push_back({part, part->StartSize()});
    }
    // The size grows in whole steps: with a `maxMult` of 4, a `mult` of 2.7 counts as 2 and gives
    // 1.5.
    const float factor = std::floor(mult) / maxMult + 1;
    if (factor == currentScale) return;
    for (const Part& part : parts_) part.particles->SetStartSize(factor * part.oriSize);
    currentScale = factor;
}

void MediumCharge::PlayEffectPreLaunch() {
    if (sd && Contains(sd->id, "Mini Kame")) {
        effectPreLaunch = owner->effect_preMiniKame;
    } else if (sd && Contains(sd->id, "Spirit Bomb")) {
        effectPreLaunch = owner->effect_preSpiritBomb;
    }
    if (!effectPreLaunch) return;
    effectPreLaunch->SetActive(true);
    effectPreLaunch->Clear();
    effectPreLaunch->Play();
}
