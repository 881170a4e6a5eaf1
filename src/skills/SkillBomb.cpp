/*
 * Drops a bomb on its target, deals the damage by collider or by ray, and can multiply the bomb
 * into a salvo as it falls. Launch decides how the bomb is armed, and OnFrame then runs the
 * countdowns that were set there, the ground check and the salvo. Objects come from a pool and are
 * used again, so OnActivate has to undo whatever the last use changed.
 */
#include "skills/SkillBomb.h"

#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/collision/Collider.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/BombTarget.h"
#include "skills/Spotlight.h"

REGISTER_BEHAVIOUR(SkillBomb);

namespace {

constexpr float kCloneInterval = 0.05f;
constexpr float kCloneDamageShare = 0.75f;
/// A clone loses this share of the bomb's speed for each step that it fans out.
constexpr float kSlowingPerPose = 0.1f;
constexpr Spotlight kSalvoSpotlight{.timeScale = 0.1f, .slowFor = 1, .dimFade = 0.4f, .dimFor = 0.4f};

}  // namespace

void SkillBomb::Describe(Fields& fields) {
    SkillProjectile::Describe(fields);
    OPTIONAL_FIELDS(delayCastBombRay, isInstantBombRay, autoExplodeAfter, selfClones, prefabClone, cloneHolmingAmount,
                    cloneSpreadGap, effectCharge, core, multCoreSize);
}

void SkillBomb::OnCreate() {
    // Kept because DropClone turns a clone's model; OnActivate turns it back.
    if (model) defaultRot_ = model->LocalRotation();
    homesByItself_ = isHolming;
    SkillProjectile::OnCreate();
    if (!core) return;
    for (const auto& part : core->Object()->GetAllInChildren<Particles>()) cores_.push_back({part, part->StartSize()});
}

void SkillBomb::OnActivate() {
    SkillProjectile::OnActivate();
    isWaitingForCastRay = isCloned = isSlowed = false;
    isHolming = homesByItself_;
    if (!alwaysAttack) SetBoxEnabled(false);
    if (model) model->SetLocalRotation(defaultRot_);
    if (effectCharge) effectCharge->Clear();
    // A countdown left over from the last use would otherwise go off during this one.
    currentAutoExplodeAfter.Stop();
    currentDelayCastBombRay.Stop();
}

void SkillBomb::SetMult(float mult, float maxMult) {
    SkillProjectile::SetMult(mult, maxMult);
    for (const Core& part : cores_) {
        // Scales from the stored size, so repeated calls do not compound: a part of size 2 is 4 at
        // a mult of 2, then 6 at 3.
        if (multCoreSize && isScaledWithMult) part.particles->SetStartSize(part.oriStartSize * mult);
        part.particles->SetActive(true);
    }
    if (effectCharge && !effectCharge->IsPlaying()) effectCharge->Play();
}

void SkillBomb::Launch(Vec3 direction, bool showMuzzle) {
    SkillProjectile::Launch(direction, showMuzzle);
    if (isTeleport) {
        if (useRayCast) ArmRay();
    } else if (!Skill().isHorizontalBomb) {
        ArmFall(direction);
    }
    if (effectCharge) effectCharge->Stop();
    if (autoExplodeAfter > 0) currentAutoExplodeAfter = autoExplodeAfter;
}

void SkillBomb::ArmFall(Vec3 direction) {
    // An upward launch without homing arms neither box nor ray. With isEnableColReachGround the
    // box is left to OnFrame, which enables it below height0.
    if (direction.y > 0 && !isHolming) {
        SetBoxEnabled(false);
    } else if (useRayCast) {
        ArmRay();
    } else if (!isEnableColReachGround) {
        SetBoxEnabled(true);
    }
}

void SkillBomb::ArmRay() {
    // A bomb that hits by ray stands still from here on. The ray is cast at once, after a
    // countdown, or when the waiting flag is acted on.
    moveSpeed = 0;
    if (isTeleport && isInstantBombRay) {
        CastBombRay();
    } else if (delayCastBombRay > 0) {
        currentDelayCastBombRay = delayCastBombRay;
    } else {
        isWaitingForCastRay = true;
    }
}

void SkillBomb::CastBombRay() {
    if (!isOnlyHitOnce || !isHitAlready) CastRay();
}

void SkillBomb::OnFrame() {
    SkillProjectile::OnFrame();
    if (!IsActive() || !isLaunched) return;
    const float dt = Time::Delta();
    AdvanceRayDelay(dt);
    // A bomb that has burst must not be armed again while it fades.
    if (isEnableColReachGround && !isHitAlready && Position().y < GameManager::height0) SetBoxEnabled(true);
    AdvanceSalvo();
    if (currentAutoExplodeAfter.Expires(dt)) ProcessCollision(nullptr, Vec3(0));
}

void SkillBomb::AdvanceRayDelay(float dt) {
    // The delay runs at the owner's animation speed, to keep the ray in step with the throw: at
    // speed 2, a delay of 0.5 ends after 0.25 seconds.
    if (!currentDelayCastBombRay.Expires(dt * owner->animator->speed)) return;
    CastBombRay();
    if (owner->objBombTarget) owner->objBombTarget->Hide();
    if (isFromGround) Shake(false);
}

void SkillBomb::AdvanceSalvo() {
    // The salvo waits until the bomb is in the lower half of the map with its box enabled. The
    // first such frame starts the clones; a later one plays the spotlight, just once, because the
    // exchange leaves isSlowed set.
    if (selfClones <= 0 || Position().y >= GameManager::mapHeight / 2 || !box || !box->IsEnabled()) return;
    if (!isCloned) {
        owner->Run(Clone(this));
    } else if (!std::exchange(isSlowed, true)) {
        kSalvoSpotlight.Play();
    }
}

void SkillBomb::ShuffleClonePoses() {
    // Fills the list once and reuses it in a new order. With a gap of 0.5, five clones get 0.5,
    // -0.5, 1, -1 and 1.5; none gets 0, the bomb's own heading.
    for (int i = Count(clonePoses_); i < selfClones; ++i) {
        const int step = i / 2 + 1;
        clonePoses_.push_back(cloneSpreadGap * static_cast<float>(i % 2 == 0 ? step : -step));
    }
    Random::Game().Shuffle(clonePoses_);
}

Routine SkillBomb::Clone(Ref<SkillBomb> bomb) {
    bomb->isCloned = true;
    bomb->ShuffleClonePoses();
    if (bomb->cloneHolmingAmount > 0) {
        bomb->isHolming = true;
        bomb->curveAmount = bomb->cloneHolmingAmount;
    }
    // The heading and the poses are copied before the first wait, so later changes to the bomb
    // cannot alter a salvo under way.
    const Quat heading = bomb->model->LocalRotation();
    for (const float pose : std::vector(bomb->clonePoses_)) {
        co_await Wait::Seconds(kCloneInterval);
        if (!bomb) co_return;
        bomb->DropClone(pose, heading);
    }
}

void SkillBomb::DropClone(float pose, Quat heading) {
    const Ref<SceneObject> object = PoolManager::GetObject(prefabClone ? prefabClone : Object());
    const auto clone = object->Get<SkillBomb>();
    object->SetName(Name());
    object->SetParent(GameManager::instance()->projectileContainer);
    object->SetPosition({Position().x, GameManager::mapHeight / 2, Position().z});
    clone->SetSkillData(Skill());
    clone->SetOwner(owner);
    clone->damage = damage * kCloneDamageShare;
    clone->powerMult = powerMult;
    // A clone made from the bomb's own template would otherwise start a salvo itself.
    clone->selfClones = 0;
    // The downward direction makes ArmFall arm the clone instead of switching its box off.
    clone->Launch(-kUp, false);
    if (cloneHolmingAmount <= 0) return;

    Random& random = Random::Game();
    clone->isHolming = true;
    clone->curveAmount = cloneHolmingAmount * random.Float(0.9f, 1.1f);
    clone->lifeTime = lifeTime * random.Float(0.85f, 1.05f);
    // With a gap of 0.5, pose -1 is two steps out and loses 0.2, so a roll of 0.8 leaves 0.6 of
    // the bomb's speed. The gap must not be 0.
    clone->moveSpeed = moveSpeed * (random.Float(0.75f, 0.9f) - kSlowingPerPose * std::abs(pose / cloneSpreadGap));
    clone->model->SetLocalRotation(heading * AngleAxis(pose * static_cast<float>(random.Int(10, 20)), kUp));
}
