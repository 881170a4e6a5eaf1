/*
 * Hands each contact of its own collider on to the target attack box, and drops it when none is
 * set.
 */
#include "fighter/RedirectCollision.h"

#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "fighter/AttackBox.h"

REGISTER_BEHAVIOUR(RedirectCollision);

void RedirectCollision::Describe(Fields& fields) { OPTIONAL_FIELDS(targetAB); }

void RedirectCollision::OnContact(Ref<Collider> other) {
    if (targetAB) targetAB->OnContact(other);
}
