/*
 * Puts the impact at its parent's origin after the base handles a contact.
 */
#include "skills/SkillFireBall.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(SkillFireBall);

void SkillFireBall::OnContact(Ref<Collider> other) {
    SkillBase::OnContact(std::move(other));
    if (objImpact) objImpact->SetLocalPosition(Vec3(0));
}
