/*
 * Drives the controller over time. OnFrame runs the countdowns, enters the true form and starts a
 * charge that a pursuit has asked for. OnFixedStep looks for danger, then lets TakeInstantAction
 * continue what is under way, and takes a new action just when the fighter was free and nothing
 * else is going on. The two halves meet in shared state: isChargingMediumStarted,
 * targetHeightLevel and the countdowns.
 */
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/ai/AIController.h"

namespace {

/// Above this height a fighter is still on its way in.
constexpr float kStageTop = GameManager::height2 + 1;
constexpr float kTrueFormHaste = 3;

}  // namespace

bool AIController::IsInPlay() const {
    // The fighter is tested before Me() is used, since Me() dereferences it.
    return GameManager::isGameStarted && _targetBC && Me().IsActive() && !Me().isDead && !Me().isPlayingTrueFormAnim;
}

void AIController::OnFrame() {
    if (!IsInPlay()) return;
    // Returning here also freezes the countdowns, so time spent carried, switching or blocked does
    // not use them up.
    if (Me().isCarried || Me().isSwitching != 0 || Me().Position().y > kStageTop || Me().isControllerBlocked()) return;
    EnterTrueFormWhenDue(Time::Delta());
    RunTimers(Time::Delta());
    if (!Me().onKnockdownRecover.IsConnected()) Me().onKnockdownRecover.Connect(this, [this] { OnKnockdownRecover(); });
    if (isChargingMediumStarted) BeginCharge();
}

void AIController::EnterTrueFormWhenDue(float dt) {
    // The order matters: the wait runs down just while the form is unlocked and fully charged. A
    // new one is drawn only after the form has been entered.
    if (!Me().isTransUnlocked || Me().ultiCharge() < 1 || currentTimeTillOffTrans.Tick(dt)) return;
    if (Me().isKnockdown() || !Me().OnClickTrueForm()) return;
    StopAll();
    if (OwnerHasTransSkill()) {
        currentMeleePursuitTime.Stop();
        StartSkillPursuit();
    } else if (Me().isKeenMelee || Me().isRage) {
        currentSkillPursuitTime.Stop();
        StartMeleePursuit();
    }
    currentTimeTillOffTrans = GetRandomWithin(timeTillOffTrans);
}

void AIController::RunTimers(float dt) {
    // In true form a wait of 3 seconds is over after 1.
    currentTimeTillNextAction.Tick(Me().isOnTrans ? dt * kTrueFormHaste : dt);
    if (!Me().isUsingMiniShield) currentTimeTillRandomMiniShield.Tick(dt);
    for (Countdown* timer : {&currentTimeTillNextReaction, &currentTimeTillNextDash, &currentSkillPursuitTime,
                             &currentMeleePursuitTime, &currentChangeHeightTime, &currentEvadeDelay,
                             &currentTimeToStopMiniShield, &timeSinceSonic, &curSwitchDelay}) {
        timer->Tick(dt);
    }
    if (curMultiKnockdownDefTime.Expires(dt)) multiKnockdownDefCount = 0;
}

void AIController::BeginCharge() {
    Me().StopAllMovements();
    Me().StartChargingMedium();
    chargeFrames = 0;
    if (forceAimOffsetY != kNoAimOffset) {
        currentAimOffsetY = std::exchange(forceAimOffsetY, kNoAimOffset);
    } else {
        // The offset is drawn as a size and then turned downwards about half the time, so shots go
        // both above and below the middle.
        currentAimOffsetY = GetRandomWithin(aimOffsetY);
        if (Draw() <= 0.5f) currentAimOffsetY = -currentAimOffsetY;
    }
    // Must follow the choice of offset, which the aim is built from.
    TrackTarget();
    Report("START CHARGING");
    isChargingMediumStarted = false;
}

void AIController::OnFixedStep() {
    if (!IsInPlay()) return;
    // Taken before the danger check and the instant actions, which may change it, so a fighter
    // that was busy at the start of the step gets no new action in it.
    const bool wasFree = CanTakeOrders();
    if (tAiCol) tAiCol->SetPosition({Me().Position().x, 0, 0});
    if (!Me().isDashing() && !Me().isOnTrans) CheckIncomingDanger();
    if (TakeInstantAction() || !wasFree || IsPursuing() || Me().isUsingMiniShield) return;

    if (currentTimeTillNextAction == Countdown::kOff) {
        QueueNextAction();
    } else if (!currentTimeTillNextAction.IsRunning()) {
        // Switched off before acting, so a later free step finds it off and draws the next delay,
        // unless the action has queued one itself.
        currentTimeTillNextAction.Stop();
        TakeAction();
    }
}

void AIController::QueueNextAction() { currentTimeTillNextAction = GetRandomWithin(timeTillNextAction); }

void AIController::RestartHeightTimer() {
    currentChangeHeightTime = currentChangeHeightTimeR = GetRandomWithin(changeHeightTime);
}

bool AIController::TakeInstantAction() {
    // The mini shield is dropped early against a release strong enough to knock down.
    const bool isBlockFutile = Enemy().isReleasingMedium && Enemy().totalMedChargeMult() >= kKnockdownMult;
    if (Me().isUsingMiniShield && (!currentTimeToStopMiniShield.IsRunning() || isBlockFutile)) {
        Me().StopUsingMiniShield();
        Report("STOP MINI SHIELD");
        return true;
    }
    // The first that returns true ends the step. Steering precedes the pursuits because
    // MeleePursuit sets a target level and counts on it being reached.
    return HoldOrReleaseCharge() || SteerToTargetHeight() || RangedPursuit() || MeleePursuit();
}

/// Tells whether it released.
bool AIController::HoldOrReleaseCharge() {
    if (Me().isReleasingMedium || (Me().currentMediumChargeTime <= 0 && Me().totalMedChargeMult() <= 0)) return false;
    TrackTarget();
    // Whole parts are compared: a target of 2.7 is met at 2.0.
    const bool isReady = TruncateToInt(Me().totalMedChargeMult()) >= TruncateToInt(targetMedMult);
    const bool isRushed = (isIncomingRanged || isIncomingMelee) && !currentTimeTillNextReaction.IsRunning();
    // The minimum holds even when rushed or out of mana. With minChargeFrames at 10, the counts 0
    // to 10 are held and the twelfth step is the first that can release.
    if (chargeFrames <= minChargeFrames || !(isReady || Me().isLackOfMana || isRushed)) {
        ++chargeFrames;
        return false;
    }
    Me().ReleaseMedium(true);
    Report("RELEASE CHARGING");
    return true;
}

bool AIController::SteerToTargetHeight() {
    if (timeSinceSonic.IsRunning() || Me().heightLevel() == targetHeightLevel || !isDashReady()) return false;
    if (Me().isControllerBlocked() || !Me().canMove || !Me().canMoveY) return false;
    // An index outside the table is not passed on; the check below then drops it unless a height
    // change is already going on.
    if (HasIndex(GameManager::heights, targetHeightLevel)) Me().ToZone(targetHeightLevel);
    if (Me().isChangingHeight) return true;
    // A height it cannot take now, as with the enemy standing in its way, is given up, or it would wait forever.
    OnCancelChangeHeight();
    return false;
}
