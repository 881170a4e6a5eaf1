/*
 * Applies fear, freezing, stun, hooks and overcharge to a fighter, and answers whether it can be
 * controlled. Starting a condition usually goes through StopAllActions, while AdvanceFear,
 * StayFrozen and FollowHook carry one forward step by step and clean up at its end. Fear, freezing
 * and ordinary debuffs share one label and bar on the HUD, so an ending condition gives the bar
 * back only if its own label is still there.
 */
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/collision/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighter/BaseCharacter.h"
#include "fighter/BodyLook.h"
#include "fighter/Emitters.h"
#include "match/GameManager.h"
#include "match/hud/CharHud.h"
#include "menus/ProgressBar.h"

namespace {
// This text also serves as a key: ShowConditionTime compares it with the label on the HUD to see
// whose turn the bar is showing.
constexpr const char* kFearLabel = "恐惧";
constexpr const char* kFrozenLabel = "冻结";
constexpr float kPanicClimbChance = 0.5f, kShuffleRange = 0.5f;
constexpr float kHookArrival = 0.1f, kSameHeight = 0.01f;

/// Anything off the ground counts as flying.
int HookLevel(float y) { return y <= GameManager::height0 ? 0 : std::max(BaseCharacter::ClosestLevel(y), 1); }

void SetFrozenLight(bool isOn) {
    if (const Ref<SceneObject>& light = GameManager::instance()->frozenLight) light->SetActive(isOn);
}
}  // namespace

void BaseCharacter::ShowCondition(const std::string& label, Color barColor) {
    if (!hud) return;
    hud->txtDebuff->SetText(label);
    hud->progDebuff->fill->color = barColor;
}

// With 1.5 of 3 seconds left the bar is half full. The full time must therefore be set before the
// remaining time. At zero or below, the bar returns to the current debuff, unless another
// condition has put its label there.
void BaseCharacter::ShowConditionTime(std::string_view label, float seconds, float fullSeconds) {
    if (!hud) return;
    if (seconds > 0) {
        hud->progDebuff->SetProgress(seconds / fullSeconds);
    } else if (!debuffData.IsNull() && hud->txtDebuff->GetText() == label) {
        ShowCondition(debuffData["name"].ToString(), GameManager::instance()->colorDebuffBar);
    }
}

void BaseCharacter::SetCurFearDur(float seconds) {
    _curFearDur = seconds;
    ShowConditionTime(kFearLabel, seconds, maxFearDur);
}

// Does not set the duration. Without the effect, the label keeps its text and only the bar changes
// colour.
void BaseCharacter::SetFear(bool showEffect) {
    StopAllActions(false);
    GameManager& match = *GameManager::instance();
    if (showEffect) {
        PlayBodyEffect(effectFear, "Fear");
        match.ShowFearEffectAt(MarkerPosition());
    }
    if (hud) ShowCondition(showEffect ? kFearLabel : hud->txtDebuff->GetText(), match.colorFearBar);
}

// The ending runs in a later call than the last countdown, and kOff then switches the timer off so
// that it runs once.
void BaseCharacter::AdvanceFear(float dt) {
    if (_curFearDur.IsRunning()) {
        SetCurFearDur(_curFearDur - dt);
        ToRandomPosFear();
    } else if (_curFearDur.IsDue()) {
        SetPlaying(effectFear, false);
        SetCurFearDur(Countdown::kOff);
    }
}

// Starts a new move only when the last dash or change of height is over. An enemy with short-range
// fear causes shuffles of up to 0.5 to either side; otherwise about half the moves change the
// height and the rest dash up to half the map's width.
void BaseCharacter::ToRandomPosFear() {
    if (_isDashing || isChangingHeight || isStunned()) return;
    Random& random = Random::Game();
    const bool onlyShuffles = bcEnemy->causesFearShortRange;
    if (!onlyShuffles && random.Value() > kPanicClimbChance) return ToZone(random.Int(0, Count(GameManager::heights)));
    const float range = onlyShuffles ? kShuffleRange : GameManager::mapWidth / 2;
    DashTo(Position() + kRight * random.Float(-range, range), false, false);
}

void BaseCharacter::SetCurFrozenDur(float seconds) {
    _curFrozenDur = seconds;
    ShowConditionTime(kFrozenLabel, seconds, maxFrozenDur);
}

// A freeze can be lengthened but not shortened: 1 second applied with 2 left keeps the 2. The
// effects are played again even so.
void BaseCharacter::ApplyDebuff_Frozen(float duration) {
    if (duration > _curFrozenDur) {
        maxFrozenDur = duration;
        SetCurFrozenDur(duration);
    }
    if (IsFrozen()) SetFrozen();
}

// Relies on the duration being set already, because ApplyAnimSpeed asks IsFrozen. The sound plays
// only on entering the ice, not when a freeze is renewed.
void BaseCharacter::SetFrozen() {
    StopAllActions(false);
    if (!isIcedOver) PlaySound(GameManager::instance()->acFreeze);
    isIcedOver = true;
    PlayBodyEffect(effectFrozen, "Frozen");
    GameManager::instance()->ShowFrozenEffectAt(MarkerPosition());
    ShowCondition(kFrozenLabel, GameManager::instance()->colorFearBar);
    ApplyAnimSpeed(-1);
    look->SetFrozen(true);
    if (twnFly && _isFlying) twnFly->Stop();
    SetFrozenLight(true);
}

// Returns true while the freeze holds the fighter. The exchange lets the thaw run once, and the
// timer is switched off before the speed is worked out again.
bool BaseCharacter::StayFrozen(float dt) {
    if (IsFrozen()) {
        SetCurFrozenDur(_curFrozenDur - dt);
        return true;
    }
    if (!std::exchange(isIcedOver, false)) return false;
    SetPlaying(effectFrozen, false);
    SetCurFrozenDur(Countdown::kOff);
    ApplyAnimSpeed(-1);
    look->SetFrozen(false);
    // Hovering does not resume for a fighter that is dead or in a knockdown clip.
    if (twnFly && (_isFlying || alwaysFly) && !IsInClipLike("Knockdown") && !isDead) twnFly->SetEnabled(true);
    SetFrozenLight(false);
    return false;
}

void BaseCharacter::SetStun(float duration) {
    if (isProtected || isSwitching != 0 || ShrugsOffEnemy() || isCarried || isRage) return;
    if (duration <= 0 || !CanBeDisrupted()) return;
    // The longer stun wins, so a short one cannot cut it off. A blocking fighter keeps its small
    // shield.
    currentStunTime = std::max<float>(currentStunTime, duration);
    StopAllActions(isBlocking());
}

bool BaseCharacter::isStunned() const { return currentStunTime.IsRunning() || currentClipName() == "Block"; }

// The hit box stays disabled until FollowHook ends the pull, so each hook has to be followed to
// its end.
void BaseCharacter::SetHooked() {
    if (!canBeHooked) return;
    hitBox->SetEnabled(false);
    hookedByEnemy = true;
    currentKnockdownRecoverTime.Stop();
    ShapeHitBox(*hitBoxStand);
    StopAllActions(false);
    PlayAnimatorState("GetHitHeavy0");
}

// Pulls towards the hooked object or, without one, to a spot hookEndDist before the enemy on this
// fighter's side. With the enemy on the left at x = 2 and a distance of 1.5, that spot is 3.5.
void BaseCharacter::FollowHook(float dt) {
    const Vec3 position = Position(), enemy = bcEnemy->Position();
    const int level = hookedToObject ? HookLevel(hookedToObject->Position().y) : bcEnemy->heightLevel();
    const Vec3 beforeEnemy(enemy.x + (isEnemyOnTheLeft() ? hookEndDist : -hookEndDist), At(GameManager::heights, level),
                           position.z);
    const Vec3 target = hookedToObject ? WithZ(Flat(hookedToObject->Position()), position.z) : beforeEnemy;
    StandOn(level);

    // At the edge of the map the spot before the enemy may be out of reach, so being close enough
    // at the same height also ends the pull.
    const bool isPinnedAtEdge = std::abs(position.y - enemy.y) <= kSameHeight && DistanceToEnemy() <= hookEndDist &&
                                std::abs(position.x) >= GameManager::mapWidth / 2;
    if (Distance(position, target) <= kHookArrival || isPinnedAtEdge) {
        hookedByEnemy = false;
        hitBox->SetEnabled(true);
        onHookEnds.Emit();
    } else {
        targetDashPos = target;
        SetPosition(MoveTowards(position, target, dt * hookMoveSpeed));
    }
}

// The same event helps one class and harms another: ELECTRIC gets full mana, DARK loses all of it
// and staggers, and other classes are unaffected.
void BaseCharacter::SetOvercharge(float dur) {
    const bool isElectric = heroClass == HeroClass::ELECTRIC;
    if (!isElectric && heroClass != HeroClass::DARK) return;
    SetMana(isElectric ? maxMana : 0);
    if (!isElectric) {
        StopAllActions(false);
        PlayAnimGetHitHeavy();
    }
    overchargeDur = dur;
    Announce("OVERCHARGE",
             isElectric ? GameManager::instance()->colorEnvBuff : GameManager::instance()->colorEnvDebuff);
    PlayBodyEffect(effect_overcharge, isElectric ? "Overcharge" : "Overcharge Debuff");
}

// Does nothing while isSwitching is -1. The parameter only decides whether the small shield stays
// up.
void BaseCharacter::StopAllActions(bool ignoreFocus) {
    if (isSwitching == -1) return;
    StopAllMovements();
    if (!ignoreFocus && isUsingMiniShield) StopUsingMiniShield();
    if (currentMediumChargeTime > 0) CancelMedium();
    ClearAllEffectSlash();
}

bool BaseCharacter::isControllerBlocked() const {
    return _curFearDur.IsRunning() || IsFrozen() || hookedByEnemy || IsHeld();
}

// With excludeDash, a dash clip counts as free at once, before the idle, firing and hook tests.
// Being held blocks control in either case.
bool BaseCharacter::isControlBlocked(bool excludeDash) const {
    if (IsHeld()) return true;
    if (excludeDash && IsInClip(dashClipNames)) return false;
    return !isIdle() || currentFireFinishingTime.IsRunning() || hookedByEnemy;
}

bool BaseCharacter::IsHeld() const {
    return isCarried || currentCapturedDuration.IsRunning() || bcEnemy->isPlayingTrueFormAnim;
}
