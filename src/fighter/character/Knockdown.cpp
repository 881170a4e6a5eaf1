/*
 * Carries a fighter through a knockdown: launch, flight, a timed rest on the ground, and standing
 * up. Starting one clears whatever the fighter was doing, then hands the body to flight, which
 * FlyKnockdown advances step by step until it touches height0. Only that landing starts
 * currentKnockdownRecoverTime, so time in the air never counts as rest.
 */
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "skills/SkillProjectile.h"
#include "skills/ai/AIController.h"

namespace {
constexpr Vec2 kWaterDrag{0.5f, 0.1f};
/// Parts two bodies that lie at the very same x.
constexpr float kGetUpNudge = 0.001f;
}  // namespace

void BaseCharacter::PlayAnimGetHitKnockdown(bool toLeft, float flyMult) {
    // A dead fighter is judged by isDeadKnockdownImmune alone; disruption and capture matter only
    // to the living.
    const bool standsFirm = isDead ? isDeadKnockdownImmune : !CanBeDisrupted() || currentCapturedDuration.IsRunning();
    if (isProtected || standsFirm) return;

    SnapHair();
    if (isCarried && carrier) carrier->FadeOut(-1);
    StopRepeatSkill();
    if (isUsingMiniShield) StopUsingMiniShield();
    if (myPet) myPet->OnOwnerKnockdown(toLeft, flyMult);
    PlayGetHitHeavyVoice();
    ResetAnimatorTriggers({"Attack", "KnockdownRecover", "Block", "GetHit", "GetHitHeavy", "UseKame", "UseThrow",
                           "UseBomb", "FireSkill"});
    // Left set by an earlier landing, it would end this flight's clip at once.
    ResetAnimatorTrigger("KnockdownFlyEnd");
    SetAnimatorBool("isKnockdown", true);
    SetAnimatorTrigger("GetHitKnockdown");
    PlayAnimatorState("KnockdownFly");

    StopAllMovements();
    isKnockdownFlying = true;
    // A recovery that ran out in mid-air would stand the fighter up there.
    currentKnockdownRecoverTime.Stop();
    // Changes the height level and flying state but not the position, so a fighter hit high up
    // falls from where it is.
    StandOn(0);
    flight.Launch(toLeft, knockdownFlySpeed() * flyMult);
}

void BaseCharacter::KnockDownAwayFromEnemy(float flyMult) {
    // An enemy at x 3 and a fighter at x 1 give true, a flight to the left; equal x gives false.
    PlayAnimGetHitKnockdown(bcEnemy->Position().x > Position().x, flyMult);
}

void BaseCharacter::onKnockdownStart() {
    ShapeHitBox(*hitBoxKnockdown);
    if (const Ref<AIController> ai = DrivingAI(); ai && ai->IsEnabled()) ai->OnKnockdown();
}

void BaseCharacter::FlyKnockdown(float dt) {
    const Vec2 drag = IsUnderWater() ? kWaterDrag : Vec2(1);
    const Vec3 position = flight.Advance(Position(), GameManager::height0, dt, drag);
    SetPosition(position);
    if (!flight.HasLanded(position.y, GameManager::height0)) return;

    SetAnimatorBool("isKnockdown", false);
    ResetAnimatorTrigger("KnockdownRecover");
    SetAnimatorTrigger("KnockdownFlyEnd");
    isKnockdownFlying = false;
    PlaySound(GameManager::instance()->acGroundHit);
    currentKnockdownRecoverTime = knockdownRecoverTime;
    // Drops any older dash target, so the fighter stays where it came down.
    targetDashPos = Position();
    StandOn(0);
}

// Ends a knockdown without the rising clip or the onKnockdownRecover signal that GetUp gives.
void BaseCharacter::ForgetKnockdown() {
    ResetAnimatorTriggers({"GetHitKnockdown", "KnockdownFlyEnd"});
    isKnockdownFlying = false;
    currentKnockdownRecoverTime.Stop();
    ShapeHitBox(*hitBoxStand);
}

void BaseCharacter::GetUp() {
    StopAllMovements();
    StandOn(0);
    ShapeHitBox(*hitBoxStand);
    SetAnimatorTrigger("KnockdownRecover");
    onKnockdownRecover.Emit();
    Object()->Move(kRight * kGetUpNudge);
    if (myPet) myPet->OnOwnerKnockdownRecover();
}
