/*
 * Shows a charge by creating the owner's projectile at the start, passing it the charge multiplier
 * as it grows, and hiding it at the stop. With `useBase`, the base effect receives the same calls
 * alongside.
 */
#include "skills/BombMediumCharge.h"

#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "skills/SkillBomb.h"

REGISTER_BEHAVIOUR(BombMediumCharge);

namespace {

constexpr int kBombSlot = 2;

}  // namespace

void BombMediumCharge::Describe(Fields& fields) {
    MediumCharge::Describe(fields);
    OPTIONAL_FIELDS(useBase);
}

bool BombMediumCharge::IsTeleportSkill() const { return owner->GetSkillDataAt(kBombSlot, false)->isTeleport; }

void BombMediumCharge::StartCharging() {
    // A teleport skill has no bomb to show; returning here also skips the start of the base
    // effect.
    if (IsTeleportSkill()) return;
    owner->CreateSkillMediumProjectile();
    owner->skillMediumProjectile->SetActive(true);
    // The projectile may be of another type, or have no core, and is then shown without playing
    // one.
    if (const auto bomb = owner->skillMediumProjectile.As<SkillBomb>(); bomb && bomb->core) bomb->core->Play();
    if (useBase) MediumCharge::StartCharging();
}

void BombMediumCharge::StopCharging() {
    if (!IsTeleportSkill() && owner->skillMediumProjectile) owner->skillMediumProjectile->SetActive(false);
    if (useBase) MediumCharge::StopCharging();
}

void BombMediumCharge::SetChargeMult(float mult, float maxMult) {
    // The projectile may not exist, as this class creates none for a teleport skill.
    if (owner->skillMediumProjectile) owner->skillMediumProjectile->SetMult(mult, maxMult);
    if (useBase) MediumCharge::SetChargeMult(mult, maxMult);
}
