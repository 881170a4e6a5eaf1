/*
 * Builds a ring of bombs joined by beams, holds the enemy inside it, then shrinks and lets go.
 * ActualAttack starts the Build routine, which throws the bombs, starts the clock and closes the
 * ring. From then on OnFrame drives the cage, steered by isFull and by what is left of
 * currentExpireTime. Bombs, walls and corner containers share one index per corner. The hold is
 * written into the enemy's own fields, and ReleaseEnemy undoes it.
 */
#include "skills/ultimates/Ulti_Zeus.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/heroes/Zeus.h"
#include "match/effects/LineBeamAnimator.h"
#include "skills/SkillBomb_Zeus.h"
#include "skills/Spotlight.h"

REGISTER_BEHAVIOUR(Ulti_Zeus);

namespace {

constexpr Spotlight kSpotlight{.timeScale = 0.1f, .slowFor = 1.4f, .dimFade = 0.4f, .dimFor = 1.2f};
constexpr const char* kBombSkill = "Spirit Bomb 12 Zeus Ulti";
constexpr float kBombPower = 3;
constexpr float kCornerAngle = 90;
constexpr float kThrowInterval = 0.05f, kClosingTime = 0.1f;
/// The cage outlives its bombs by this long, so that they can strike.
constexpr float kAfterlife = 0.2f;
/// The shares of its time at which the cage collapses and lets go.
constexpr float kCollapseShare = 0.05f, kReleaseShare = 0.01f;
constexpr float kCollapseSpeed = 15, kBombGlideSpeed = 22, kSpinSpeed = 72;
constexpr float kCaptureTime = 0.1f;
constexpr float kCentreSlack = 0.1f;
constexpr int kStaggerDelayFrames = 2;
constexpr float kZapStagger = 0.825f;

}  // namespace

void Ulti_Zeus::Describe(Fields& fields) {
    SkillBomb::Describe(fields);
    REQUIRED_FIELDS(wallContainers, walls, walls1, walls2);
    OPTIONAL_FIELDS(initRadius, maxRadius, onClosed);
}

void Ulti_Zeus::OnCreate() {
    SkillBomb::OnCreate();
    for (int i = 0; i < Count(walls); ++i) {
        const Ref<SceneObject> pivot = SceneObject::Create("Pivot", Object());
        // Each corner hangs from a pivot turned by 90 degrees times its index, so four corners
        // stand at 0, 90, 180 and 270. SetRadius can then move any of them outward through its
        // local y alone.
        pivot->SetLocalEuler({0, 0, kCornerAngle * static_cast<float>(i)});
        At(wallContainers, i)->SetParent(pivot, SceneObject::Keep::LocalPlacement);
    }
}

void Ulti_Zeus::OnActivate() {
    SkillBomb::OnActivate();
    for (int i = 0; i < Count(walls); ++i) {
        At(walls, i)->SetActive(false);
        // The beams may still end at bombs of the previous cage, which can belong to another one
        // by now.
        At(walls, i)->endObj = At(walls1, i)->endObj = At(walls2, i)->endObj = nullptr;
    }
    SetActiveWalls(false);
    bombs.clear();
    delayZapFrames_ = -1;
    isSpinning = 0;
    Object()->SetLocalEuler(Vec3(0));
    lifeTime = -1;
    // Both countdowns stand still until StartClock learns how long the bombs last.
    currentLifeTime.Stop();
    currentExpireTime.Stop();
    trueOwner = owner.As<Zeus>();
    SetRadius(initRadius);
    isFull = false;
}

void Ulti_Zeus::OnDeactivate() {
    SkillBomb::OnDeactivate();
    if (!owner) return;
    ShowOwnerCasting(false);
    // Only a hook to this very cage is undone; an enemy hooked to something else keeps its hook.
    if (owner->bcEnemy && owner->bcEnemy->hookedToObject == Object()) ReleaseEnemy();
    for (const auto& bomb : bombs) {
        // A spent bomb may already serve another cage.
        if (bomb && bomb->Object()->IsWithin(*Object())) bomb->SetActive(false);
    }
}

void Ulti_Zeus::SetOwner(Ref<BaseCharacter> fighter) {
    SkillBomb::SetOwner(std::move(fighter));
    trueOwner = owner.As<Zeus>();
}

// All corners sit at this distance along their own pivots, so one number widens or shrinks the
// whole ring.
void Ulti_Zeus::SetRadius(float value) {
    radius_ = value;
    for (const auto& corner : wallContainers) corner->SetLocalPosition({0, value, 0});
}

void Ulti_Zeus::SetActiveWalls(bool isOn) {
    for (const auto& wall : walls1) wall->SetActive(isOn);
}

void Ulti_Zeus::ShowOwnerCasting(bool isCasting) {
    if (owner->objWeapon) owner->objWeapon->SetActive(!isCasting);
    if (trueOwner && trueOwner->lbaUltiHands) trueOwner->lbaUltiHands->SetActive(isCasting);
}

void Ulti_Zeus::Launch(Vec3 direction, bool showMuzzle) {
    // Build compares this starting x with the target's to choose the direction of the spin.
    oriLX_ = owner->currentHardPoint->Position().x;
    direction.y = ConfigManager::GetClosestHeight(direction.y);
    SkillBomb::Launch(direction, showMuzzle);
}

void Ulti_Zeus::ActualAttack() {
    SkillBomb::ActualAttack();
    Run(Build());
}

Routine Ulti_Zeus::Build() {
    // A start at x 2 with a target at x 5 gives -1, the reverse gives 1, and equal values give -1.
    isSpinning = oriLX_ <= targetDirection.x ? -1 : 1;
    ShowOwnerCasting(true);
    kSpotlight.Play();
    for (int corner = 0; corner < Count(walls); ++corner) {
        ThrowBomb(corner);
        // A wall needs the bomb at its far end, so wall 0 appears along with bomb 1. The last wall
        // leads back to corner 0 and is stretched after the loop.
        if (corner > 0) StretchWall(corner - 1, corner);
        // The cage takes its time from the last bomb, the one that will expire latest.
        if (corner + 1 == Count(walls)) StartClock(bombs.back()->expireTime);
        co_await Wait::Seconds(kThrowInterval);
    }
    StretchWall(Count(walls) - 1, 0);
    co_await Wait::Seconds(kClosingTime);
    CloseRing();
    if (EnemyDistance() < hookDist) Seize();
    // From here on OnFrame stops gliding the bombs and begins to resize the ring and hold the
    // enemy.
    isFull = true;
    delayZapFrames_ = kStaggerDelayFrames;
    onClosed.Emit();
}

void Ulti_Zeus::ThrowBomb(int corner) {
    const auto bomb = owner->CreateSkillMediumProjectile(kBombSkill).As<SkillBomb_Zeus>();
    bombs.push_back(bomb);
    bomb->isAutoAimed = false;
    // As a child of its corner the bomb follows the spin and the radius. It still starts at the
    // cage's centre, from where OnFrame glides it to local zero.
    bomb->Object()->SetParent(At(wallContainers, corner));
    bomb->SetMult(kBombPower, kBombPower);
    bomb->SetPosition(Position());
    bomb->Launch(At(walls, corner)->Position(), true);
}

void Ulti_Zeus::StretchWall(int from, int to) {
    At(walls, from)->endObj = At(bombs, to)->Object();
    At(walls, from)->SetActive(true);
}

// For bombs that last 4 s, the cage lives 4.2 s, collapses once 0.2 s of the 4 are left, and frees
// the enemy below 0.04 s.
void Ulti_Zeus::StartClock(float seconds) {
    currentLifeTime = seconds + kAfterlife;
    currentExpireTime = oriExpireTime = seconds;
    startShrinkTime = seconds * kCollapseShare;
}

void Ulti_Zeus::CloseRing() {
    for (int i = 0; i < Count(walls); ++i) {
        const Ref<SkillBomb_Zeus> bomb = At(bombs, i);
        // Bombs thrown earlier have less time left, so all of them get the last one's remainder
        // and expire together.
        bomb->currentExpireTime = bombs.back()->currentExpireTime;
        bomb->isMoving = false;
        // The glide only approaches the corner, so the bomb is put exactly onto it now that the
        // gliding ends.
        bomb->Object()->SetLocalPosition(Vec3(0));
        At(walls, i)->SetActive(false);
        // Both standing beams take over the end that StretchWall gave the building one, so each
        // wall must have been stretched before this.
        At(walls1, i)->endObj = At(walls2, i)->endObj = At(walls, i)->endObj;
    }
    SetActiveWalls(true);
}

float Ulti_Zeus::EnemyDistance() const { return Distance(Flat(owner->bcEnemy->Position()), Flat(Position())); }

void Ulti_Zeus::Seize() {
    const Ref<BaseCharacter> enemy = owner->bcEnemy;
    enemy->StopAllActions(false);
    enemy->currentCapturedDuration = kCaptureTime;
    HookEnemy();
    enemy->SetMana(0);
}

void Ulti_Zeus::HookEnemy() {
    // A hook would stand a fallen enemy up again.
    if (owner->bcEnemy->isDead) return;
    owner->bcEnemy->SetHooked();
    owner->bcEnemy->hookedToObject = Object();
}

void Ulti_Zeus::OnFrame() {
    SkillBomb::OnFrame();
    // The base call may have deactivated the cage, in which case nothing below should run.
    if (!IsActive()) return;
    const float dt = Time::Delta();
    StaggerZaps();
    if (isFull) {
        Breathe(dt);
        // In the last hundredth of the time HoldEnemy is no longer called, so nothing renews the
        // capture or starts a new pull.
        currentExpireTime < oriExpireTime* kReleaseShare ? ReleaseEnemy() : HoldEnemy();
    } else {
        for (const auto& bomb : bombs) {
            // Covers a share of the remaining gap: with a frame of 0.02 s that is 0.02 * 22, or
            // 44%.
            bomb->Object()->SetLocalPosition(Lerp(bomb->Object()->LocalPosition(), Vec3(0), dt * kBombGlideSpeed));
        }
    }
    const float turn = kSpinSpeed * static_cast<float>(isSpinning) * dt;
    Object()->SetLocalRotation(Object()->LocalRotation() * AngleAxis(turn, kForward));
    if (!currentExpireTime.Expires(dt)) return;
    SetActiveWalls(false);
    ShowOwnerCasting(false);
}

void Ulti_Zeus::StaggerZaps() {
    // Starting from 2, the first frame leaves 1 and returns, and the second reaches 0 and goes on.
    // The -1 set next keeps this idle until another ring closes.
    if (delayZapFrames_ <= 0 || --delayZapFrames_ > 0) return;
    delayZapFrames_ = -1;
    // The bombs get 0, 0.825, 1.65 and so on, so that no two share a zap time.
    for (int i = 0; i < Count(bombs); ++i) At(bombs, i)->currentZapTime = static_cast<float>(i) * kZapStagger;
}

void Ulti_Zeus::Breathe(float dt) {
    // The ring drifts towards maxRadius until startShrinkTime, then closes towards 0 at fifteen
    // times that rate.
    SetRadius(currentExpireTime > startShrinkTime ? Lerp(radius_, maxRadius, dt)
                                                  : Lerp(radius_, 0.0f, dt * kCollapseSpeed));
}

void Ulti_Zeus::HoldEnemy() {
    const float distance = EnemyDistance();
    if (distance >= hookDist) return;
    // The capture lasts just 0.1 s and is renewed on each frame in range, so it runs out soon
    // after an enemy gets away.
    owner->bcEnemy->currentCapturedDuration = kCaptureTime;
    // A new pull waits until the last one is over and the enemy stands more than 0.1 from the
    // centre, which spares an enemy already there from being hooked again and again.
    if (distance > kCentreSlack && !owner->bcEnemy->hookedByEnemy) HookEnemy();
}

// OnFrame calls this on several frames in a row near the end; after the first, the later ones find
// the pull flag and the hook already cleared.
void Ulti_Zeus::ReleaseEnemy() {
    const Ref<BaseCharacter> enemy = owner->bcEnemy;
    const bool wasPulled = std::exchange(enemy->hookedByEnemy, false);
    // The hook switched the hit box off, and only its arrival would have switched it back on.
    if (wasPulled) enemy->hitBox->SetEnabled(true);
    if (wasPulled || enemy->hookedToObject == Object()) enemy->hookedToObject = nullptr;
    if (enemy->currentCapturedDuration.IsRunning()) enemy->currentCapturedDuration = 0;
}
