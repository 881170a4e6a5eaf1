/*
 * Exposes a projectile list and a Spawn action that does nothing.
 */
#include "skills/SkillSpawner.h"

#include "engine/scene/Fields.h"
#include "skills/SkillProjectile.h"

REGISTER_BEHAVIOUR(SkillSpawner);

void SkillSpawner::Describe(Fields& fields) {
    OPTIONAL_FIELDS(projectiles);
    ACTIONS(Spawn);
}
