/*
 * Hides the optional beam on spawning, and on a medium skill whenever the type of skillDataSmall
 * is not "ulti". Each override runs the base version first.
 */
#include "fighter/heroes/Zeus.h"

#include "engine/Engine.h"
#include "match/effects/LineBeamAnimator.h"

REGISTER_BEHAVIOUR(Zeus);

void Zeus::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    OPTIONAL_FIELDS(lbaUltiHands);
}

void Zeus::Spawn() {
    BaseCharacter::Spawn();
    if (lbaUltiHands) lbaUltiHands->SetActive(false);
}

void Zeus::UseSkillMedium(float mult, const SkillData* skd, const Ref<SceneObject>& hardPoint) {
    BaseCharacter::UseSkillMedium(mult, skd, hardPoint);
    if (lbaUltiHands && skillDataSmall->type != "ulti") lbaUltiHands->SetActive(false);
}
