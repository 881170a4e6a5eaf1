/*
 * Moves a fighter off and onto the stage in a tag-team switch. The shared state is isSwitching: -1
 * while leaving, 1 while dropping in, 0 once landed. Both moves turn the hit box off, and
 * FinishSwitchIn turns it on again.
 */
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"

namespace {
constexpr float kFramesBeforeDrop = 1.1f, kSlowMotionDelay = 0.15f, kSlowMotionScale = 0.5f, kSlowMotionSeconds = 0.35f;
constexpr float kLongestDrop = 0.5f, kOffStageY = GameManager::height2 + 1;
}  // namespace

void BaseCharacter::PlayAnimSwitchOut() {
    hitBox->SetEnabled(false);
    if (!isDead) PlayAnimDashUp();
    isSwitching = -1;
    switchOutPos = {Position().x, switchTopY, 0};
}

void BaseCharacter::FlyOut(float dt) {
    hitBox->SetEnabled(false);
    if (Position().y >= switchTopY) return SetActive(false);
    SetPosition(MoveTowards(Position(), switchOutPos, dt * switchMoveSpeed));
    PlayAnimatorState("DashUp");
}

void BaseCharacter::PlayAnimSwitchIn() {
    SetActive(true);
    hitBox->SetEnabled(false);
    Object()->SetY(switchTopY);
    // Without this, Travel would at once pull the fighter towards a dash target left over from
    // before the switch.
    targetDashPos = Position();
    if (myPet) myPet->SetPosition(Position());
    StandOn(2);
    isSwitching = 1;
    PlaySound(GameManager::instance()->acSwitch);
    Run(SwitchInDelay());
    Run(SwitchInFailSafe());

    // DoTransformation zeroes the ultimate charge, so it is kept here and put back afterwards.
    const float charge = _ultiCharge;
    DoTransformation(true, true);
    SetUltiCharge(charge);
    RefreshSkillLock();
}

Routine BaseCharacter::SwitchInDelay() {
    co_await Wait::Seconds(kFramesBeforeDrop * Time::Delta());
    ToZone(0);
    co_await Wait::Seconds(kSlowMotionDelay);
    // The landing may have come during the wait, and then there is no drop left to slow down.
    if (isSwitching != 0) GameManager::instance()->PlaySlowMotionEffect(kSlowMotionScale, kSlowMotionSeconds);
}

Routine BaseCharacter::SwitchInFailSafe() {
    co_await Wait::Seconds(kLongestDrop);
    // Rescues a fighter still above the stage after half a second, unless it is leaving again or
    // being carried.
    if (isSwitching != -1 && !isCarried && Position().y > kOffStageY) SnapToClosestHeight(true);
}

void BaseCharacter::FinishSwitchIn() {
    isSwitching = 0;
    hitBox->SetEnabled(true);
}
