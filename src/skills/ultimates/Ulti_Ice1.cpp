/*
 * Throws a hook that ties the enemy to the owner with a chain until the pull ends. A hit connects
 * to the victim's onHookEnds, and that signal plays the landing and the owner's follow-up. The
 * chain is hidden earlier if the owner is attacked. A hook that goes back unused returns its owner
 * to idle.
 */
#include "skills/ultimates/Ulti_Ice1.h"

#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/effects/LineBeamAnimator.h"
#include "skills/Spotlight.h"

REGISTER_BEHAVIOUR(Ulti_Ice1);

namespace {

constexpr Spotlight kCatch{.timeScale = 0.1f, .slowFor = 0.8f, .dimFade = 0.2f, .dimFor = 0.15f};
constexpr Spotlight kArrival{.timeScale = 0.5f, .slowFor = 0.8f, .dimFade = 0.2f, .dimFor = 0.15f};
constexpr float kAimAhead = 2;

}  // namespace

void Ulti_Ice1::Describe(Fields& fields) {
    SkillProjectile::Describe(fields);
    REQUIRED_FIELDS(chain);
    OPTIONAL_FIELDS(tether, prefabLanding);
}

void Ulti_Ice1::OnCreate() {
    SkillProjectile::OnCreate();
    // The chain leaves the hook's own hierarchy here, so OnDestroy has to destroy it separately.
    chain->Object()->SetParent(GameManager::instance()->projectileContainer);
}

void Ulti_Ice1::OnActivate() {
    SkillProjectile::OnActivate();
    hookSuccessful = false;
    chain->SetActive(false);
}

void Ulti_Ice1::Launch(Vec3 direction, bool showMuzzle) {
    SkillProjectile::Launch(direction, showMuzzle);
    if (tether) tether->endObj = owner->hardPoint_ulti;
    // A hook that missed is still listening.
    owner->onGettingAttacked.Disconnect(this);
    owner->onGettingAttacked.Connect(this, [this] { onGettingAttacked(); });
}

void Ulti_Ice1::OnHitEnemy() {
    SkillProjectile::OnHitEnemy();
    // Drops any earlier victim first, so that one left from a previous catch cannot trigger
    // OnHookEnds for this one.
    StopAwaitingVictim();
    hookSuccessful = true;
    victim_ = owner->bcEnemy;
    victim_->SetHooked();
    victim_->onHookEnds.Connect(this, [this] { OnHookEnds(); });
    victim_->hookEndDist = hookEndDistance;
    SquareUpOwner();
    kCatch.Play();
    chain->startObj = owner->hardPoint_ulti;
    chain->endObj = victim_->bone_hip;
    chain->SetActive(true);
}

void Ulti_Ice1::SquareUpOwner() {
    owner->bone_hip->SetLocalRotation(BaseCharacter::defaultHipRot);
    owner->animChargeContainer->SetLocalRotation(BaseCharacter::oriAnimChargeRot);
    owner->SetTargetFirePos(owner->Position() + kRight * (owner->IsFacingLeft() ? -kAimAhead : kAimAhead));
}

void Ulti_Ice1::OnHookEnds() {
    // The landing has to be placed before StopAwaitingVictim, which empties victim_.
    if (prefabLanding && victim_) Place(PoolManager::GetObject(prefabLanding), victim_->Position());
    StopAwaitingVictim();
    owner->SetAnimatorTrigger("UseUlti1");
    onGettingAttacked();
    kArrival.Play();
}

void Ulti_Ice1::StopAwaitingVictim() {
    if (victim_) victim_->onHookEnds.Disconnect(this);
    victim_ = nullptr;
}

void Ulti_Ice1::onGettingAttacked() {
    chain->SetActive(false);
    owner->onGettingAttacked.Disconnect(this);
}

void Ulti_Ice1::OnDeactivate() {
    // Read before the base call, which clears isLaunched.
    const bool missed = isLaunched && !hookSuccessful;
    SkillProjectile::OnDeactivate();
    // After a catch the connection to the victim is left in place, so OnHookEnds can still finish
    // the move once the hook itself is inactive.
    if (!missed || !owner || !owner->IsActive()) return;
    StopAwaitingVictim();
    // Standing a fallen owner up would leave it idle in the middle of its knockdown.
    if (owner->isKnockdown() || owner->isDead) return;
    owner->StopAllActions(false);
    owner->SetIdle();
}

void Ulti_Ice1::OnDestroy() {
    if (chain) chain->Object()->Destroy();
}
