/*
 * Covers what a fighter does to avoid or absorb a hit: blocking, the mini shield, flinching and
 * jumping back to an earlier position. Blocking is read from the shield flag and the current clip,
 * so the animation state decides whether TakeHit reduces damage. The timers set here are counted
 * down by the frame update, which then calls EndBlock or Backtrack(false). RecordBacktrack has to
 * run regularly beforehand, as it supplies the position to return to.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/audio/SoundSource.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/maps/EnvironmentManager.h"
#include "match/tutorial/TutorialAction.h"

namespace {
/// The hit index that leaves a lying fighter as it is.
constexpr int kNoFlinch = -2;
constexpr float kLyingHitDelay = 0.1f;
constexpr float backtrackTime = 0.3f, backtrackRecordTime = 0.1f;
constexpr int maxBacktrackTicks = 20;
}  // namespace

bool BaseCharacter::isBlocking() const {
    // Depends on exact clip names, so renaming a clip would silently end its protection. Dashing
    // backward counts as a block.
    return isUsingMiniShield || currentClipName() == "Block" || currentClipName() == "DashBackward";
}

void BaseCharacter::UseMiniShield() {
    if (isKnockdown()) return;
    // hasMultiExcuse lifts these limits, but not the knockdown check above.
    if (!hasMultiExcuse && (isStunned() || _queuedSkillFireTimes > 0 || isControlBlocked(true))) return;
    StopAllActions(true);
    SetRemainingKiblastShots(-1);
    isUsingMiniShield = true;
    effectFocus->Play();
    if (asFocus) asFocus->Play();
    PlayFocusPose();
}

void BaseCharacter::StopUsingMiniShield() {
    isUsingMiniShield = false;
    effectFocus->Stop();
    if (asFocus) asFocus->Stop();
    SetAnimatorTrigger("FocusEnd");
}

void BaseCharacter::PlayAnimBlock() {
    // A raging fighter blocks only from idle, so its running attack is not cut off.
    if (isRage && !isIdle()) return;
    SnapHair();
    // Clears an end signal left over from the previous block, which could otherwise finish this
    // one at once.
    ResetAnimatorTrigger("BlockEnd");
    SetAnimatorTrigger("Block");
    PlayAnimatorState("Block");
    currentBlockTime = blockTime;
    if (effectMiniShield) {
        effectMiniShield->Clear();
        effectMiniShield->Play();
    }
    PlayGetHitMiniShield();
    ReportIfPlayer(TutorialAction::UseBlock);
    ++totalHandBlocks;
}

void BaseCharacter::EndBlock() {
    SetAnimatorTrigger("BlockEnd");
    // The shield outlasts the block, so its channelling pose has to be resumed.
    if (isUsingMiniShield) PlayAnimatorState("PowerUp_channel");
}

void BaseCharacter::onBlockEnd() { ResetAnimatorTrigger("Block"); }

bool BaseCharacter::MayFlinch() const {
    return !isProtected && !ShrugsOffEnemy() && !isCarried && CanBeDisrupted() && (!isRage || isIdle());
}

void BaseCharacter::PlayAnimGetHit(int hitIndex) {
    if (!MayFlinch()) return;
    SnapHair();
    if (isKnockdown()) {
        // Each hit on a lying fighter delays getting up by 0.1 seconds, so three hits add 0.3. The
        // delay applies only once recovery has started.
        if (currentKnockdownRecoverTime.IsRunning()) currentKnockdownRecoverTime.left += kLyingHitDelay;
        hitIndex = kNoFlinch;
    } else if (hitIndex < 0) {
        // A negative index asks for a random light hit clip.
        hitIndex = Random::Game().Int(0, Count(lightHitClipNames));
    }
    SetAnimatorInteger("HitIndex", hitIndex);
    SetAnimatorTrigger("GetHit");
    PlayGetHitLightVoice();
}

void BaseCharacter::PlayAnimGetHitHeavy() {
    if (!MayFlinch()) return;
    SnapHair();
    SetAnimatorTrigger("GetHitHeavy");
    PlayGetHitHeavyVoice();
}

void BaseCharacter::Backtrack(bool isOn) {
    if (!isOn) {
        currentBacktrackTime.Stop();
        if (isOnTrans) return;
        if (!isCarried) hitBox->SetEnabled(true);
        return WearTrueFormCoat(false, false);
    }
    if (isKnockdown() || hookedByEnemy) return;

    const bool isAtHome = EnvironmentManager::CurrentPlanetType() == PlanetType::DARK;
    // At home the bonus shortens the wait: a planet bonus of 1.25 gives 2 - 1.25 = 0.75, so 12
    // seconds become 9.
    currentBacktrackCooldown = ConfigManager::CONFIG_Game["darkBacktrackCooldown"].ToFloat() *
                               (isAtHome ? 2 - ConfigManager::planetBonus_Dark_Backtrack : 1);
    GameManager::instance()->ShowBacktrackEffectAt(Position());
    currentBacktrackTime = backtrackTime;
    // Hits cannot land through this collider during the 0.3 second window.
    hitBox->SetEnabled(false);
    WearTrueFormCoat(true, true);
    // With no recorded position the fighter stays where it is, yet still spends the cooldown and
    // gets the window.
    if (!backtrackPos.empty()) {
        SetPosition(backtrackPos.back());
        SnapToClosestHeight(true);
        StopAllMovements();
        SetIdle();
    }
    PlayTeleportSound();
}

void BaseCharacter::RecordBacktrack(float dt) {
    if (currentBacktrackRecordTime.Tick(dt)) return;
    currentBacktrackRecordTime = backtrackRecordTime;
    if (Count(backtrackPos) >= maxBacktrackTicks) backtrackPos.pop_back();
    // The newest position goes in front, so the back holds the oldest. Twenty entries at 0.1
    // second steps reach about two seconds into the past.
    backtrackPos.insert(backtrackPos.begin(), Position());
}
