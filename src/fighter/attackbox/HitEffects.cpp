// How a hit shows: its burst, the shake, and the target's reaction.
#include "data/ConfigManager.h"
#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/particles/Particles.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"
#include "match/effects/Explosion.h"
#include "match/effects/HolmingProjectile.h"

namespace {

struct Tremor {
    float power;
    float duration;
};
/// By hit type.
constexpr std::array<Tremor, 3> kTremors{{{0.1f, 0.05f}, {0.35f, 0.15f}, {0.7f, 0.3f}}};
/// A bomb acts from far above the view.
constexpr float kBombCamOffsetY = 20;
constexpr float kFloorMarkY = -2.5f;
constexpr int kDirtPerPower = 2;

}  // namespace

// Effects hang under the shared container, not under the box, so they don't move or vanish with
// it.
Ref<SceneObject> AttackBox::Place(const Ref<SceneObject>& effect, Vec3 position) {
    effect->SetParent(GameManager::instance()->projectileContainer);
    effect->SetPosition(position);
    return effect;
}

// Effects whose box is outside the view are skipped, unless the box ignores the camera.
bool AttackBox::GetOutsideCam(Vec2 offset) const {
    if (ignoreCamRestriction) return false;
    if (IsSkillType("bomb")) offset.y = kBombCamOffsetY;
    return CameraFollow::IsOutsideCam(Flat(Position()), offset);
}

void AttackBox::ShowImpact(Vec3 hitPos) { ShowHitEffect(nullptr, hitPos, false, 1, nullptr); }

void AttackBox::ShowHitEffect(Ref<BaseCharacter> bc, Vec3 hitPos, bool isCrit, float flyMult, Ref<BasePet> bp) {
    // A protected fighter gives no sign of the hit, and isHitAlready stays as it was.
    if (bc && bc->isProtected) return;
    // A melee hit on a pet doesn't count as the box's one hit, so OnLateFrame leaves the box able
    // to strike the fighter.
    if (!isMelee || !bp) isHitAlready = true;
    if (prefabHit && !GetOutsideCam(impactCamOffset)) SpawnHitEffect(hitPos, isCrit);
    Shake(isCrit);
    if (bc && canDisrupt) PlayReaction(*bc, flyMult);
}

void AttackBox::SpawnHitEffect(Vec3 hitPos, bool isCrit) {
    // The second template is for an owner in the true form; without it the usual one serves there
    // too.
    goHit = PoolManager::GetObject(prefabHitT && owner->isOnTrans ? prefabHitT : prefabHit);
    Vec3 position = HitPoint(hitPos);
    if (const auto explosion = goHit->Get<Explosion>()) {
        explosion->atkBox = this;
        explosion->EnableLines();
        // The offset grows with power: 0.5 at power 3 shifts the burst by 1.5.
        position += explosion->hitOffset * powerMult;
    }
    if (!ignoreWalls) position.y = std::max(position.y, ConfigManager::groundY);
    // impactMultScale is just a switch. With a maxImpactScale of 2, power 2 out of 3 is a share of
    // 0.5 and gives a scale of 1.5.
    Place(goHit, position)->SetLocalScale(Vec3(impactMultScale > 0 ? 1 + (maxImpactScale - 1) * PowerShare() : 1));
    if (isCrit) GameManager::instance()->ShowCritEffectAt(position);
}

// Rage lifts a normal melee hit to a heavy one, and immunity lowers a knockdown to a heavy one. A
// dead target is knocked down whatever the hit.
void AttackBox::PlayReaction(BaseCharacter& target, float flyMult) {
    HitType reaction = isMelee && owner->isRage && hitType == HitType::Normal ? HitType::Heavy : hitType;
    if (reaction == HitType::Knockdown && target.isKnockdownImmune) reaction = HitType::Heavy;
    if (target.isDead || reaction == HitType::Knockdown) {
        // The first argument is true when the target's enemy stands to its right.
        return target.PlayAnimGetHitKnockdown(target.bcEnemy->Position().x > target.Position().x, flyMult);
    }
    // A keen owner's hit can't be blocked, nor can a frozen target block.
    const bool isKeen = owner && (owner->isKeen || (isMelee && owner->isKeenMelee));
    const bool blocks = isBlockable && !isKeen && !target.IsFrozen() && target.isBlocking();
    if (reaction == HitType::Normal) return blocks ? target.PlayAnimBlock() : target.PlayAnimGetHit(animIndex);
    // A fighter already down gets the plain reaction even from a heavy hit.
    if (target.isKnockdown()) return target.PlayAnimGetHit(animIndex);
    // Only heavy hits come this far; against an owner in a rage the block fails.
    blocks && !owner->isRage ? target.PlayAnimBlock() : target.PlayAnimGetHitHeavy();
}

void AttackBox::Shake(bool /*isCrit*/) {
    if (GetOutsideCam(impactCamOffset)) return;
    // The hit type is the index into kTremors, so the order of both must agree.
    const Tremor tremor = At(kTremors, static_cast<int>(hitType));
    CameraFollow::instance()->ShakeCamera(tremor.power, tremor.duration);
}

void AttackBox::ShowFloorDetail(Vec3 hitPos) {
    if (GetOutsideCam(impactCamOffset)) return;
    const Ref<SceneObject> mark =
        Place(PoolManager::GetObject("Prefabs/Effects/GroundDirtHit"), {HitPoint(hitPos).x, kFloorMarkY, 0});
    for (const auto& dirt : mark->GetAllInChildren<Particles>())
        dirt->SetLimit(kDirtPerPower * TruncateToInt(powerMult));
}

// Each projectile starts at the victim and flies to the box's owner.
void AttackBox::PlayVampireEffect(Vec3 fromPos, bool isMana, int count) {
    const std::string_view path = isMana ? "Prefabs/Effects/ManaVampire" : "Prefabs/Effects/VampireEffect";
    for (int i = 0; i < count; ++i) {
        Place(PoolManager::GetObject(path), fromPos)->Get<HolmingProjectile>()->StartFlying(owner->Object());
    }
}
