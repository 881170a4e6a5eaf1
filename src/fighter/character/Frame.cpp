/*
 * Advances a fighter by one frame. OnFrame updates counters and timers first, then movement and
 * the running skill, and only then the steps reserved for a living, unfrozen fighter; a dead one
 * may sink out of a tag team match instead. The order matters, since the ice check splits what
 * keeps running in ice from what stops. Debuffs and regeneration also wait until the round is
 * running with both sides alive. OnLateFrame applies the hip tilt separately.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "fighter/BaseCharacter.h"
#include "fighter/Emitters.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"

namespace {
constexpr float kPetSwellRate = 5, kSinkSpeed = 1, kSinkDepth = 1;

bool IsRoundRunning() { return GameManager::isGameStarted && GameManager::instance()->isBothAlive; }
}  // namespace

void BaseCharacter::OnFrame() {
    // A fighter that waits for its turn in a tutorial has neither stats nor an opponent yet.
    if (!animator->IsActive() || !spawned || !bcEnemy) return;
    const float dt = Time::Delta();
    // A living fighter that is leaving only flies out; no timer, debuff or skill advances
    // meanwhile.
    if (!isDead && isSwitching == -1) return FlyOut(dt);

    if (isUsingHeavyAttack) PlayHeavyAttackClip();
    AdvanceCounters(dt);
    TrackIdle();
    RefreshHover();
    currentBacktrackCooldown.Tick(dt);
    // Ends the window opened by Backtrack(true), which restores the collider and the look.
    if (currentBacktrackTime.Expires(dt)) Backtrack(false);
    if (isIdle() && (isKnockdown() || isDead)) PlayAnimatorState("Knockdown");
    RefreshHair();
    if (IsRoundRunning()) AdvanceDebuff(dt);
    AdvanceTrueForm(dt);
    if (isPlayer) ApplyAwaitedSlot();
    AdvanceTimers(dt);

    if (hookedByEnemy) {
        FollowHook(dt);
    } else if (!isKnockdown()) {
        Travel(dt);
    }
    if (skillDataSmall && !isKnockdown()) AdvanceSkill(dt);
    if (isKnockdownFlying) FlyKnockdown(dt);
    RefreshLayers();

    if (StayFrozen(dt)) return;  // Ice also stops regeneration, getting up and the map clamp.
    if (!isDead) {
        LiveFrame(dt);
    } else if (GameManager::SetUp().isTagTeam && GameManager::instance()->isBothAlive) {
        SinkAway(dt);
    }
}

void BaseCharacter::AdvanceCounters(float dt) {
    // A negative value means no cast is being timed, so it must not be advanced.
    if (castTimeLasted >= 0) castTimeLasted += dt;
    currentCapturedDuration.Tick(dt);
    if (overchargeDur.Expires(dt)) SetPlaying(effect_overcharge, false);
    if (myPet && myPet->scaleWithPowerMult) {
        SceneObject& body = *myPet->animContainer;
        // Closes a share of the remaining gap: a frame of 0.02 seconds covers a tenth of it, so
        // growth slows near the target.
        body.SetLocalScale(Lerp(body.LocalScale(), targetPetScalee, dt * kPetSwellRate));
    }
}

void BaseCharacter::TrackIdle() {
    idleFrames = isIdle() ? idleFrames + 1 : 0;
    // Called on each idle frame, not just on the first.
    if (idleFrames > 0) onIdle();
}

void BaseCharacter::AdvanceTimers(float dt) {
    // Counts frames rather than seconds, hence the step of 1.
    if (queuedForEffectFlyClear.Expires(1)) ClearEffectFly();
    // These run before the ice check in OnFrame, so stun and attack rest keep wearing off while
    // frozen.
    for (Countdown* timer : {&currentGenHPDelay, &currentFinishDashTime, &currentStunTime, &currentAttackRestTime}) {
        timer->Tick(dt);
    }
    SyncHudCD();
}

void BaseCharacter::LiveFrame(float dt) {
    if (hookedByEnemy) PlayAnimatorState("GetHitHeavy0");
    if (curGotHitMeleeComboDelay.Expires(dt)) gotHitMeleeCombo = 0;
    // Exchanging the flag makes a queued knockdown happen once, and the fly multiplier returns to
    // 1 for the next.
    if (std::exchange(knockdownQueued, false)) KnockDownAwayFromEnemy(std::exchange(knockdownQueuedFlyMult, 1));
    AdvanceFear(dt);
    if (currentBlockTime.Expires(dt)) EndBlock();
    KeepFacingAndRange();
    if (IsRoundRunning()) Regenerate(dt);
    if (currentKnockdownRecoverTime.Expires(dt)) GetUp();
    RelaxAim(dt);
    if (heroClass == HeroClass::DARK) RecordBacktrack(dt);
    // Comes after the steps that may move the fighter, so the clamp has the last word on its x
    // position.
    if (!ignoreRangeRestriction) Object()->SetX(ClampToMap(Position().x));
    AdvanceSalvo(dt);
}

void BaseCharacter::Regenerate(float dt) {
    // A negative rate drains health instead, and stops at zero. The rate is a share of the
    // maximum: 0.01 of 200 restores 2 points per second.
    const bool hasRoomToChange = genHPPerSec > 0 ? _health < maxHealth : _health > 0;
    if (genHPPerSec != 0 && hasRoomToChange && !currentGenHPDelay.IsRunning()) {
        SetHealth(_health + genHPPerSec * maxHealth * dt);
    }
    // A charge time above -1 means a charge is under way, during which no mana comes back.
    const bool isCharging = currentMediumChargeTime > -1;
    if ((isIdle() || _isDashing) && !isCharging) AddMana(genMPPerSec * maxMana * dt);
    if (arenaTFRegen != 0 && !isOnTrans) AddUltiCharge(arenaTFRegen * dt);
}

void BaseCharacter::SinkAway(float dt) {
    if (deadRemoveTimer.Tick(dt)) return;
    // Sinks one unit per second until one unit below ground, then switches the object off.
    if (Position().y > ConfigManager::groundY - kSinkDepth) {
        Object()->Move(-kUp * kSinkSpeed * dt);
    } else {
        SetActive(false);
    }
}

void BaseCharacter::OnLateFrame() {
    // Takes the request and clears it, so the tilt is applied only in frames that ask for it.
    if (!std::exchange(isLateHipRotNeeded, false)) return;
    // The mirrored scale of a fighter that faces right already turns this the other way.
    bone_hip->SetLocalRotation(AngleAxis(animChargeContainer->Euler().x, kForward) * defaultHipRot);
}
