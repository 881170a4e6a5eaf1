/*
 * Moves a fighter sideways and between height levels. DashTo checks a request, trims its target
 * and records it in targetDashPos and _isDashing, while ToZone wraps it for changes of level.
 * Teleports and snaps set the position directly. Level, flying state, queued level and dash target
 * describe one movement between them, so whatever stops or replaces a movement has to reset them
 * together.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/collision/BoxCollider.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"

namespace {
constexpr float kLongestDash = 2 * ConfigManager::maxDashRange, kShortestDash = 0.01f;
}  // namespace

void BaseCharacter::SetHeightLevel(int level) {
    _heightLevel = level;
    SetAnimatorInteger("HeightLevel", level);
}

void BaseCharacter::SetIsFlying(bool flying) {
    _isFlying = flying;
    const Ref<SceneObject>& shieldMount = flying ? posMiniShieldFly : posMiniShieldStand;
    if (effectMiniShield && shieldMount) effectMiniShield->SetPosition(shieldMount->Position());

    if (flying) {
        // A standing offset of 1 with a flyHitBoxOffset of 0.5 gives 1.5.
        hitBox->SetOffset(hitBoxStand->Offset() + Vec2(0, flyHitBoxOffset));
    } else {
        hitBox->SetOffset((isKnockdown() ? hitBoxKnockdown : hitBoxStand)->Offset());
    }
    SetFlyEffects(flying);

    if (!twnFly) return;
    if (flying) {
        if (!twnFly->IsEnabled()) twnFly->PlayForward();
    } else if (!alwaysFly) {
        twnFly->Stop();
        // Stopping the tween can leave the model part of the way through its bob, so it is put
        // back at its resting place.
        twnFly->Object()->SetLocalPosition(oriAnimatorPos);
    }
}

void BaseCharacter::SetIsDashing(bool dashing) {
    _isDashing = dashing;
    if (dashing) return;
    // Ending any dash also ends a height change, so code that must treat the two differently has
    // to read isChangingHeight first.
    isChangingHeight = false;
    effectDash->Stop();
    if (!_isFlying) SetFlyEffects(false);
}

void BaseCharacter::StandOn(int level) {
    SetHeightLevel(level);
    SetIsFlying(level > 0);
}

// A refusal is silent; callers that need the outcome look at _isDashing and targetDashPos
// afterwards.
void BaseCharacter::DashTo(Vec3 targetPos, bool showEffect, bool queueAttack) {
    const Vec3 from = Position();
    if (_isAttackQueued || isKnockdown()) return;
    if (!isUsingHeavyAttack && !_isDashing && isControlBlocked(true)) return;
    if (!hasMultiExcuse) {
        if (!MayDash(targetPos.x)) return;
        targetPos.x = LimitDash(targetPos.x);
        // A height change keeps its x, so it would always look too short and is exempt.
        if (!isChangingHeight && std::abs(targetPos.x - from.x) < kShortestDash) return;
    }

    if (isUsingMiniShield) StopUsingMiniShield();
    queuedForEffectFlyClear = kFramesToTrailClear;
    SetRemainingKiblastShots(-1);
    // A dash that ends in an attack goes ahead despite an obstruction; any other one stays at its
    // present x.
    if (!queueAttack && isObstructedOn(targetPos - from)) {
        targetDashPos.x = from.x;
        return;
    }

    const bool isLevel = Near(targetPos.y, from.y);
    if (!isUsingHeavyAttack && isLevel) {
        FaceEnemy();
        // FaceEnemy has just run, so moving right while facing left, or left while facing right,
        // means backing away.
        const bool isRetreat = (targetPos.x >= from.x) == IsFacingLeft();
        isRetreat ? PlayAnimDashBackward() : PlayAnimDashForward();
    }
    if (showEffect && (!isLevel || std::abs(targetPos.x - from.x) >= ConfigManager::minDashRange)) {
        effectDash->Play();
        PlaySound(GameManager::instance()->acDash);
    }
    _isDashing = true;
    SetFlyEffects(true);
    targetDashPos = targetPos;
    SetIsAttackQueued(queueAttack);
}

bool BaseCharacter::MayDash(float targetX) const {
    return canMoveFree && canMove && !isStunned() && _queuedSkillFireTimes <= 0 && !effectDash->IsPlaying() &&
           (canMoveX || targetX == Position().x);
}

// Later limits win over earlier ones: reach, distance to a living enemy, map edges, allowed range,
// and last anchorX, where 0 means no anchor.
float BaseCharacter::LimitDash(float targetX) const {
    const float x = Position().x;
    if (isChangingHeight) {
        targetX = x;
    } else if (isDashClamped && !isUsingHeavyAttack) {
        targetX = Clamp(targetX, x - kLongestDash, x + kLongestDash);
    }
    if (!ignoreRangeRestriction) {
        const float enemyX = bcEnemy->Position().x, leash = GameManager::maxCharDistance;
        if (!bcEnemy->isDead) targetX = Clamp(targetX, enemyX - leash, enemyX + leash);
        targetX = ClampToMap(targetX);
    }
    if (dashXOverride) {
        const auto [low, high] = *dashXOverride;
        // Handles a fighter already outside the range. With a range of 2 to 5 and the fighter at
        // 0, a target of -1 leaves it at 0, while a target of 1 is raised to 2.
        const bool leadsFurtherOut = (low > x && targetX < x) || (high < x && targetX > x);
        targetX = leadsFurtherOut ? x : Clamp(targetX, low, high);
    }
    return anchorX != 0 ? anchorX : targetX;
}

void BaseCharacter::ToZone(int hLevel) {
    if (isKnockdown() || hLevel == _heightLevel || isChangingHeight) return;
    if (!hasMultiExcuse && !MayChangeHeight()) return;
    SetRemainingKiblastShots(-1);
    if (hLevel == bcEnemy->heightLevel() && isVertOverlapEnemy())
        SolveVertOverlap(Position().x < bcEnemy->Position().x);
    if (!At(std::array{canMoveY0, canMoveY1, canMoveY2}, hLevel)) return;

    // DashTo may refuse, so the old state is kept to be put back below.
    const bool wasFlying = _isFlying;
    const std::string oldClip = currentClipName();
    if (hLevel > 0) SetIsFlying(true);
    hLevel > _heightLevel ? PlayAnimDashUp() : PlayAnimDashDown();
    const int oldQueuedLevel = std::exchange(queueHeightLevel, hLevel);
    // Set before DashTo, where it pins x and exempts the dash from the shortest length.
    isChangingHeight = true;
    const Vec3 target(Position().x, At(GameManager::heights, hLevel), Position().z);
    DashTo(target, false, false);
    // _isDashing may still be on from an earlier dash, so the target height is compared as well.
    if (_isDashing && targetDashPos.y == target.y) {
        isLandingQueued = hLevel == 0;
        return;
    }

    // Left as they are, these would take effect when some other dash arrives.
    SetIsFlying(wasFlying);
    queueHeightLevel = oldQueuedLevel;
    isChangingHeight = false;
    PlayAnimatorState(oldClip);
}

bool BaseCharacter::MayChangeHeight() const {
    return canMoveY && !isStunned() && _queuedSkillFireTimes <= 0 && !isUsingHeavyAttack && !effectDash->IsPlaying() &&
           !isControlBlocked(true);
}

void BaseCharacter::ForceDashTo(float posX, int level) {
    forcedDashPosX = posX;
    forcedDashHeight = level;
}

void BaseCharacter::TeleportTo(Vec2 targetPos) {
    if (isUsingHeavyAttack) return;
    // Runs before the checks, so even a refused teleport stops the current movement.
    StopAllMovements();
    if (isKnockdown() || !IsFreeToLunge()) return;

    SetIsDashing(false);
    ResetAnimatorTrigger("dashFinish");
    // The given height only selects a level: with heights 0, 2 and 4, a y of 2.7 gives level 1 and
    // the fighter appears at 2.
    StandOn(ClosestLevel(targetPos.y));
    queueHeightLevel = -1;
    SetIdle();
    targetDashPos = {targetPos.x, At(GameManager::heights, _heightLevel), 0};
    SetPosition(targetDashPos);
}

void BaseCharacter::SnapToClosestHeight(bool stopDash) {
    if (isSwitching == -1) return;
    const int level = ClosestLevel(Position().y);
    Object()->SetY(At(GameManager::heights, level));
    queueHeightLevel = -1;
    isChangingHeight = isLandingQueued = false;
    // Comes after the height is set, because EndDash copies the current position into the dash
    // target.
    if (stopDash) EndDash();
    StandOn(level);
    FinishSwitchIn();
}

void BaseCharacter::StopAllMovements() {
    if (isSwitching == -1) return;
    isChangingHeight ? SnapToClosestHeight(true) : EndDash();
    SetIsAttackQueued(false);
    StopHeavyAttack();
}

void BaseCharacter::EndDash() {
    SetIsDashing(false);
    targetDashPos = Position();
    SetAnimatorTrigger("dashFinish");
}

// At equal distance the earlier entry wins.
int BaseCharacter::ClosestLevel(float y) {
    const auto& heights = GameManager::heights;
    const auto closest = std::ranges::min_element(heights, {}, [y](float height) { return std::abs(height - y); });
    return static_cast<int>(closest - heights.begin());
}

float BaseCharacter::ClampToMap(float x) { return Clamp(x, -GameManager::mapWidth / 2, GameManager::mapWidth / 2); }
