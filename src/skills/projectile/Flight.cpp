// A projectile's frame: flying, homing, dropping from above and carrying its owner.
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "engine/render/TrailRibbon.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/BombTarget.h"
#include "skills/SkillProjectile.h"

namespace {

constexpr float kSkyMargin = 2;
constexpr float kArrivalDistance = 0.01f;
/// A skill with at most this long to live ends, after the second time, when its owner's firing pose is broken.
constexpr float kBreakableLife = 1, kBrokenLife = 0.1f;
constexpr float kHoldDistance = 0.2f;
constexpr float kPullGrowth = 250;
constexpr float kCarriedEffectDelay = 0.2f;
constexpr float kCarriedTurnSpeed = 15;

}  // namespace

// AdvanceDrop may disable the projectile, hence the second IsActive test, and an expiry returns
// before any movement or carrying. curMoveDelay holds back both Move and CarryOwner, while the
// life time runs on. lifeTimeHitPlayed limits Expire to once per activation, and OnDeactivate
// clears it.
void SkillProjectile::OnFrame() {
    AttackBox::OnFrame();
    if (!IsActive() || !skillData) return;
    const float dt = Time::Delta();
    if (isLaunched) {
        FollowHand();
        timeSinceLaunch += dt;
    }
    if (curMoveDelay > 0) curMoveDelay -= dt;
    currentLifeTime.Tick(dt);

    AdvanceDrop(dt);
    if (!IsActive()) return;
    if (isStopOnImpact && isHitAlready) isMoving = false;
    if (currentLifeTime.IsDue() && !lifeTimeHitPlayed) {
        lifeTimeHitPlayed = true;
        return Expire();
    }
    if (isMoving && curMoveDelay <= 0) Move(dt);
    BreakOffWithOwner();
    if (skillData->carryOwner && isLaunched && curMoveDelay <= 0) CarryOwner(dt);
}

// A bomb that hovered is launched a second time from here, straight down, when its delay has run
// out. A bombTarget of zero means there is no target, and unless the bomb is horizontal such a
// projectile is disabled once it is above the map: with a mapHeight of 10, above y = 7.
void SkillProjectile::AdvanceDrop(float dt) {
    const bool hasTarget = !Near(bombTarget, Vec3(0));
    if (hasTarget && currentBombDropDelay.Expires(dt)) {
        isDroppingBomb = true;
        if (effectContainer) effectContainer->SetActive(true);
        if (!isFromGround) Launch(-kUp, false);
    }
    if (!skillData->isHorizontalBomb && Position().y > GameManager::mapHeight / 2 + kSkyMargin) {
        if (!hasTarget) return Disable();
        if (currentBombDropDelay <= Countdown::kOff && !isDroppingBomb) HoverOverTarget();
    } else if (isFromGround && !isDroppingBomb) {
        RiseFromGround();
    }
}

// The trails are cleared after the jump in x, or they would streak across the sky. Movement stays
// off until the second launch turns it on again in ActualLaunch.
void SkillProjectile::HoverOverTarget() {
    Object()->SetX(bombTarget.x);
    for (const auto& trail : trails) trail->Clear();
    currentBombDropDelay = bombDropDelay;
    if (owner->objBombTarget && !skillData->hideIndicator) owner->objBombTarget->PlayAnimDropDelay(bombDropDelay);
    isMoving = false;
    owner->currentBomb = this;
}

void SkillProjectile::RiseFromGround() {
    isDroppingBomb = true;
    currentBombDropDelay = bombDropDelay;
    if (owner->objBombTarget && bombDropDelay > 0 && skillData->castTime <= 0) {
        owner->objBombTarget->PlayAnimDropDelay(bombDropDelay);
    }
}

void SkillProjectile::Move(float dt) {
    // Here targetDirection holds a place, not a direction. Each frame covers a share of what is
    // left: a moveSpeed of 5 at 0.02 seconds a frame covers a tenth. The flight slows as it nears,
    // so kArrivalDistance is needed to end it.
    if (skillData->stopOnTarget && !reachedStopTarget) {
        SetPosition(Lerp(Position(), targetDirection, dt * moveSpeed));
        reachedStopTarget = Distance(Position(), targetDirection) < kArrivalDistance;
        isMoving = !reachedStopTarget;
        return;
    }
    if (!model) return;
    if (isHolming) {
        TurnTowardEnemy(dt);
    } else if (!isTeleport) {
        model->SetRotation(LookRotation(targetDirection));
    }
    // Depth is only draw order, so a model that banks out of the plane does not take the projectile with it.
    const Vec3 heading = WithZ(Flat(model->Forward()));
    // An owner's animator at 1.5 raises a moveSpeed of 10 to 15; one slowed below 1 leaves it at
    // 10.
    Object()->Move(heading * dt * moveSpeed * std::max(owner->animator->speed, 1.0f));
}

// innerRotSpeed counts whole turns a second, and curveAmount * dt caps how far the flight bends in
// a frame. targetDirection is brought into line afterwards, because pellets that split off later
// take their aim from it.
void SkillProjectile::TurnTowardEnemy(float dt) {
    if (inner && innerRotSpeed > 0) {
        inner->SetRotation(AngleAxis(dt * 360 * innerRotSpeed, model->Forward()) * inner->Rotation());
    }
    const Ref<BaseCharacter> enemy = owner->bcEnemy;
    const Vec2 toEnemy = Flat(enemy->Position()) + enemy->hitBox->Offset() - Flat(Position());
    model->SetRotation(RotateTowards(model->Rotation(), LookRotation(WithZ(toEnemy), kForward), curveAmount * dt));
    targetDirection = model->Forward();
}

void SkillProjectile::BreakOffWithOwner() {
    if (skillData->fireFinishingTime <= 0 || !owner->isBreakingFireFinishingTime) return;
    // With more than a second left the owner's flag stays up and is tested again next frame. The
    // projectile that acts on it clears it, so one broken pose shortens one projectile.
    if (currentLifeTime > kBreakableLife) return;
    currentLifeTime = kBrokenLife;
    owner->isBreakingFireFinishingTime = false;
}

void SkillProjectile::PickUpOwner() {
    carryOwner_curLerpSpeed = carryOwner_initLerpSpeed;
    owner->StopAllMovements();
    owner->isCarried = true;
    owner->carrier = this;
}

// The pull grows while the owner lags. Starting from 0 at 0.02 seconds a frame, it is 5 after one
// frame and 50 after ten, when dt times the pull reaches 1 and the owner lands on the hold point.
// The clamp comes first, so that the hold point is worked out from the clamped place.
void SkillProjectile::CarryOwner(float dt) {
    const float edge = GameManager::mapWidth / 2 - carryOwner_safeOffset;
    Object()->SetX(Clamp(Position().x, -edge, edge));

    const Vec3 hold = WithZ(BaseCharacter::GetTeleportPos(Flat(Position()), Flat(ownerLaunchPos), skillData));
    const bool isClose = Distance(owner->Position(), hold) < kHoldDistance;
    if (!isClose) carryOwner_curLerpSpeed += dt * kPullGrowth;
    const bool isHeld = isClose || skillData->isTeleport;
    owner->SetPosition(isHeld ? hold : Lerp(owner->Position(), hold, dt * carryOwner_curLerpSpeed));

    owner->FaceEnemy();
    const Ref<Particles> streaks = owner->effectCarried;
    if (timeSinceLaunch > kCarriedEffectDelay && streaks && !streaks->IsPlaying()) streaks->Play();
    owner->targetDashPos = owner->Position();
    if (!carryOwner_rotate) return;
    const Quat alongFlight = model->Rotation() * AngleAxis(owner->IsFacingLeft() ? 90.0f : -90.0f, kUp);
    owner->modelContainer->SetRotation(Lerp(owner->modelContainer->Rotation(), alongFlight, dt * kCarriedTurnSpeed));
}

// Flags, effect and hit box are restored ahead of the early return, so that they are put right
// even when the round is over. A knocked-down owner skips SetOwnerDown, whose actions would break
// into the knockdown.
void SkillProjectile::ReleaseOwner() {
    owner->isCarried = false;
    if (owner->effectCarried) owner->effectCarried->Stop();
    owner->carrier = nullptr;
    owner->hitBox->SetEnabled(true);
    // At the end of a round the fighters may have left before their skills.
    if (!owner->IsActive() || !owner->bcEnemy) return;
    if (!owner->isKnockdown()) SetOwnerDown();
    owner->FaceEnemy();
}

void SkillProjectile::SetOwnerDown() {
    if (ownerIdleOnDisable) owner->StopAllActions(false);
    if (carryOwner_autoMelee && bcHit) {
        owner->SnapMeleeToEnemy(true, false);
        owner->UseHeavyAttack(true);
    } else {
        owner->SnapToClosestHeight(true);
    }
    if (ownerIdleOnDisable) owner->SetIdle();
    if (carryOwner_rotate) owner->ResetModelRotation();
}
