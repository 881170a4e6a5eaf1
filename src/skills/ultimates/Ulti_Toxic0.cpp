/*
 * After the ordinary launch, the owner repeats another skill from its firing position, while this
 * projectile disables itself and plays the spotlight.
 */
#include "skills/ultimates/Ulti_Toxic0.h"

#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "skills/Spotlight.h"

REGISTER_BEHAVIOUR(Ulti_Toxic0);

namespace {

constexpr Spotlight kSpotlight{.timeScale = 0.1f, .slowFor = 0.8f, .dimFade = 0.4f, .dimFor = 1.2f};
constexpr float kShotPower = 3;

}  // namespace

void Ulti_Toxic0::Describe(Fields& fields) {
    SkillBomb::Describe(fields);
    OPTIONAL_FIELDS(ulti_subSkillId, ulti_timePerShot, ulti_shotCount, ulti_offset);
}

void Ulti_Toxic0::Launch(Vec3 direction, bool showMuzzle) {
    SkillBomb::Launch(direction, showMuzzle);
    // The burst is started on the owner rather than on this object, which is disabled straight
    // afterwards.
    owner->StartRepeatSkill(ulti_subSkillId, ulti_timePerShot, ulti_shotCount, owner->oriFirePos, {ulti_offset, 0},
                            kShotPower);
    Disable();
    kSpotlight.Play();
}
