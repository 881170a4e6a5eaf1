/*
 * On each frame of a started match that has a char1, wakes the inactive projectiles below its
 * object, giving them their owner before activation, and switches on the collider of those that
 * have one, awake or not.
 */
#include "menus/helpers/TestProjectile.h"

#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "match/GameManager.h"
#include "skills/SkillProjectile.h"

REGISTER_BEHAVIOUR(TestProjectile);

void TestProjectile::OnFrame() {
    if (!GameManager::isGameStarted || !GameManager::instance() || !GameManager::instance()->char1) return;
    for (const Ref<SkillProjectile>& projectile : Object()->GetAllInChildren<SkillProjectile>()) {
        if (!projectile->IsActiveSelf()) {
            projectile->owner = GameManager::instance()->char1;
            projectile->SetActive(true);
        }
        if (const Ref<Collider> collider = projectile->Get<Collider>()) collider->SetEnabled(true);
    }
}
