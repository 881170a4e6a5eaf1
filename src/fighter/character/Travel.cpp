/*
 * Carries a fighter towards targetDashPos and settles what waits for its arrival. Travel steps
 * until the target is near, then ArriveFromDash ends the dash and releases the queued height,
 * attack and landing effect. Forced goals set the target while the fighter is idle, and a drift
 * under stun replaces it.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/tutorial/TutorialAction.h"

namespace {
constexpr float kHeavySpeedFactor = 1.5f, kDriftRate = 5;
/// How far inside the greatest distance a fighter stops when it has to catch up.
constexpr float kLeashSlack = 0.5f;
}  // namespace

void BaseCharacter::Travel(float dt) {
    if (!_isDashing) {
        if (IsInClipLike("Dash")) {
            SetAnimatorTrigger("dashFinish");
            effectDash->Stop();
        }
        // An attack waits for the arrival of a dash, so without a dash it is dropped.
        if (_isAttackQueued) SetIsAttackQueued(false);
    }
    if (isIdle()) ResumeForcedDash();

    // This runs even when no dash is on: code that moves a fighter must also move targetDashPos,
    // or the fighter is drawn back.
    if (!Near(targetDashPos, Position())) {
        StepTowardDashTarget(dt);
    } else if (_isDashing) {
        ArriveFromDash();
    }
    Drift(dt);
}

// Height comes before x. A negative height and an x of 0 both stand for no order.
void BaseCharacter::ResumeForcedDash() {
    if (forcedDashHeight >= 0 && forcedDashHeight != _heightLevel) {
        ToZone(forcedDashHeight);
    } else if (forcedDashPosX != 0 && !Near(forcedDashPosX, Position().x)) {
        targetDashPos.x = forcedDashPosX;
        DashTo(targetDashPos, false, false);
    }
}

void BaseCharacter::StepTowardDashTarget(float dt) {
    const Vec3 position = Position();
    if (isObstructedOn(targetDashPos - position)) {
        // Giving up the sideways part lets the next call count as an arrival. A fighter caught
        // between two heights is snapped to one instead of hanging there.
        targetDashPos.x = position.x;
        if (!Near(targetDashPos.y, position.y)) SnapToClosestHeight(true);
        return;
    }
    const float dashSpeed = moveSpeed * animator->speed * (isUsingHeavyAttack ? kHeavySpeedFactor : 1);
    SetPosition(MoveTowards(position, targetDashPos, dt * (isSwitching != 0 ? switchMoveSpeed : dashSpeed)));
}

void BaseCharacter::ArriveFromDash() {
    if (isSwitching == 1) SnapToClosestHeight(true);
    onDashFinish.Emit();
    SetAnimatorTrigger("dashFinish");
    currentFinishDashTime = finishDashTime;
    SetIsDashing(false);
    // A goal that stayed set would bring the fighter back through ResumeForcedDash whenever it
    // moved off.
    if (Near(forcedDashPosX, Position().x)) forcedDashPosX = 0;
    if (forcedDashHeight == _heightLevel) forcedDashHeight = -1;
    if (queueHeightLevel >= 0) StandOn(std::exchange(queueHeightLevel, -1));

    if (_isAttackQueued) {
        // Cleared before Attack, so that anything Attack queues is not wiped.
        SetIsAttackQueued(false);
        if (hasMultiExcuse || (bcEnemy->heightLevel() == _heightLevel && DistanceToEnemy() <= meleeReach)) Attack();
    }
    if (std::exchange(isLandingQueued, false) && twnAlpha_Landing) {
        twnAlpha_Landing->Object()->SetX(Position().x);
        twnAlpha_Landing->Restart();
    }
    StopHeavyAttack();
    if (DistanceToEnemy() >= ConfigManager::minHeavyAttackRange) ReportIfPlayer(TutorialAction::ApproachHeavy);
}

void BaseCharacter::Drift(float dt) {
    if (Near(driftPos, Vec3(0))) return;
    // A drift ends with the stun or on reaching its goal, whichever is first.
    const bool isDrifting = isStunned() && !Near(driftPos, Position());
    if (!isDrifting) {
        driftPos = Vec3(0);
        return;
    }
    // The old target would pull against the drift.
    targetDashPos = driftPos;
    if (isObstructedOn(driftPos - Position())) {
        driftPos.x = Position().x;
    } else {
        // Covers a share of what is left, so the drift slows down: a dt of 0.02 takes a tenth of
        // the remaining distance.
        SetPosition(Lerp(Position(), driftPos, dt * kDriftRate));
    }
}

void BaseCharacter::KeepFacingAndRange() {
    if (isIdle()) {
        if (currentMediumChargeTime >= 0 && _totalMedChargeMult < 1) CancelMedium();
        const bool isLeftBehind =
            !ignoreRangeRestriction && !bcEnemy->isDead && DistanceToEnemy() > GameManager::maxCharDistance;
        if (isLeftBehind && !_isDashing && !isKnockdown()) {
            const float reach = GameManager::maxCharDistance - kLeashSlack;
            // Stops half a unit inside the limit on the fighter's own side. With a limit of 10 and
            // an enemy on the left at x = 2, the target is 11.5.
            const float x = bcEnemy->Position().x + (isEnemyOnTheLeft() ? reach : -reach);
            DashTo({x, Position().y, Position().z}, false, false);
        }
    } else if (currentClipName() != "PowerUp_channel") {
        return;
    }
    if (!_isDashing && !isCarried) FaceEnemy();
}
