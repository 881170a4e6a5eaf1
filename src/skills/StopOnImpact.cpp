/*
 * Stops the target projectile's movement on the first hostile contact, then switches its own box
 * off until the next activation.
 */
#include "skills/StopOnImpact.h"

#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "fighter/BaseCharacter.h"
#include "skills/SkillProjectile.h"

REGISTER_BEHAVIOUR(StopOnImpact);

void StopOnImpact::Describe(Fields& fields) { REQUIRED_FIELDS(target, box); }

void StopOnImpact::OnActivate() { box->SetEnabled(true); }

void StopOnImpact::OnContact(Ref<Collider> other) {
    if (!target->IsHostile(other->Get<BaseCharacter>())) return;
    target->isMoving = false;
    box->SetEnabled(false);
}
