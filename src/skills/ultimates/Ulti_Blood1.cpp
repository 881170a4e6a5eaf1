/*
 * Draws its mesh at a set depth, tints it in a mirror match and moves hits on the enemy onto its
 * own curve.
 */
#include "skills/ultimates/Ulti_Blood1.h"

#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "engine/render/RenderGroup.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

REGISTER_BEHAVIOUR(Ulti_Blood1);

namespace {

constexpr float kMeshDepth = 1;
constexpr float kHeadroom = 1;

}  // namespace

void Ulti_Blood1::Describe(Fields& fields) {
    SkillProjectile::Describe(fields);
    REQUIRED_FIELDS(meshRenderer);
}

void Ulti_Blood1::ActualAttack() {
    SkillProjectile::ActualAttack();
    if (owner->Name() == owner->bcEnemy->Name()) meshRenderer->style.grey = owner->teamId == 1 ? 1 : 0;
    meshRenderer->SetPosition(WithZ(Flat(meshRenderer->Position()), kMeshDepth));
}

void Ulti_Blood1::ProcessCollision(Ref<Collider> col, Vec3 hitPos) {
    if (hitPos.y > GameManager::height2 + kHeadroom) return;
    // The hit point is put toward the enemy at the attack box's distance from the centre. With the
    // box 3 away and the enemy 5 to the right, it lies 3 to the right.
    if (col && col->Object() == owner->bcEnemy->Object()) {
        hitPos = Position() + Normalized(col->Position() - Position()) * Distance(Position(), box->Position());
    }
    SkillProjectile::ProcessCollision(std::move(col), hitPos);
}
