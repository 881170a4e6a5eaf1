/*
 * Finds out what threatens the fighter and when it may respond. Each look rebuilds the shared
 * threat fields: first the height levels under fire, then a falling bomb, a rush, linked bombs and
 * the lightning ball. A rush makes the fighter's own level unsafe, so the closest safe level is
 * worked out again after it. CheckIncomingDanger then waits out a delay before it hands over to
 * TakeReaction, which relies on those fields.
 */
#include "data/ConfigManager.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/BaseCharacter.h"
#include "match/camera/CameraFollow.h"
#include "match/maps/LightningBall.h"
#include "match/maps/MapZeus.h"
#include "skills/SkillBomb_Zeus.h"
#include "skills/ai/AIController.h"

namespace {

// The seventh hit of a combo is the first that is too many.
constexpr int kBearableMeleeHits = 6;
/// A linked bomb becomes a target once less than this share of its life is left.
constexpr float kSettledBombLife = 0.9f;
// In degrees above or below the horizontal.
constexpr float kSteepestShot = 40;
/// The last seconds of a lightning ball's charge, in which it is worth heeding.
constexpr float kBallWarningFrom = 1, kBallWarningUntil = 0.2f;

// A point at the fighter's own x counts as not faced, whichever way it looks.
bool IsFacing(const BaseCharacter& fighter, float x) {
    return fighter.IsFacingLeft() ? x < fighter.Position().x : x > fighter.Position().x;
}

// For a ray, a height of 0.5 at a power of 3 gives 1.5. A result of 0 makes the range empty, which
// IsBombFallingOnMe takes for no bomb.
float HalfWidthOf(const SkillProjectile& bomb) {
    if (bomb.box) return bomb.box->Bounds().Extents().x;
    return bomb.useRayCast ? bomb.Skill().rayHeight * bomb.powerMult : 0;
}

}  // namespace

void AIController::CheckIncomingDanger() {
    // The incoming flags still hold the result of the previous look. If there was no threat, the
    // old delay is dropped, so that a new danger gets a full one.
    const bool wasThreatened = isIncomingMelee || isIncomingRanged || isIncomingRangedV ||
                               !Enemy().activeZeusBombs.empty() || (IsEnemyCasting() && Me().isKnockdown());
    if (!wasThreatened) currentTimeTillNextReaction.Stop();

    LookForDanger();
    // Only a negative count means that no volley is under way; 0 still rules out a reaction.
    if (Me().remainingKiblastShots() >= 0 || !IsThreatened()) return;

    // The step that first sees a danger only starts the delay. Once it has run out, every further
    // step draws against reactionChance until a reaction succeeds or the danger passes.
    if (currentTimeTillNextReaction == Countdown::kOff) {
        currentTimeTillNextReaction = GetRandomWithin(timeTillNextReaction);
        return;
    }
    if (Draw() > reactionChance || currentTimeTillNextReaction.IsRunning()) return;
    if ((CanTakeOrders() || Me().isKnockdown()) && TakeReaction()) currentTimeTillNextAction.Stop();
}

void AIController::LookForDanger() {
    // Nothing further down in this method lowers these flags, so one left from the last step would
    // pass for a present danger.
    zapBombCanBeDestroyed = isInGravityField = incomingPierceShield = isInZapRange = isIncomingUlti = false;
    zeusUltiProj = nullptr;
    gotTooManyMeleeHits = Me().gotHitMeleeCombo > kBearableMeleeHits;

    unsafeLevels = GetRangedUnsafeHeightLevels();
    // If no level is safe the closest one is -1, which differs from any real level and so counts
    // as danger too.
    isIncomingRanged = GetClosestSafeHeight(unsafeLevels) != HeadingLevel(Me());
    isIncomingRangedV = IsBombFallingOnMe();
    isIncomingMelee = IsEnemyRushingIn();
    if (isIncomingMelee) At(unsafeLevels, Me().heightLevel()) = true;
    closestSafeLevel = GetClosestSafeHeight(unsafeLevels);

    const auto& bombs = Enemy().activeZeusBombs;
    const auto inLine = std::ranges::find_if(bombs, [this](const auto& bomb) { return bomb && IsInLineOfFire(*bomb); });
    targetZapBomb = inLine == bombs.end() ? nullptr : *inLine;
    lightningBallDistanceReq = LightningBallWish();
    isEnemyChargingSkill = IsEnemyCasting();
}

bool AIController::IsThreatened() const {
    return isIncomingMelee || isIncomingRanged || isIncomingRangedV || (isEnemyChargingSkill && Me().isKnockdown()) ||
           targetZapBomb || isInZapRange || isInGravityField || lightningBallDistanceReq != 0 || gotTooManyMeleeHits;
}

bool AIController::IsEnemyCasting() const { return Enemy().currentMediumChargeTime > 0 || Enemy().isReleasingMedium; }

int AIController::GetClosestSafeHeight(const Levels& unsafe) const {
    const int from = HeadingLevel(Me());
    int closest = -1;
    for (int level = 0; level < Count(unsafe); ++level) {
        // The strict comparison keeps the first level found: from level 1, with 0 and 2 both safe,
        // it returns 0.
        if (!At(unsafe, level) && (closest < 0 || std::abs(level - from) < std::abs(closest - from))) closest = level;
    }
    return closest;
}

int AIController::HeadingLevel(const BaseCharacter& fighter) {
    return fighter.isChangingHeight ? fighter.queueHeightLevel : fighter.heightLevel();
}

void AIController::GetIncomingBombRange() {
    incomingBombRange = {};
    if (const Ref<SkillProjectile>& bomb = Enemy().currentBomb) {
        incomingBombRange = {bomb->Position().x - HalfWidthOf(*bomb), bomb->Position().x + HalfWidthOf(*bomb)};
    }
}

bool AIController::IsBombFallingOnMe() {
    GetIncomingBombRange();
    const auto [left, right] = incomingBombRange;
    // Equal ends mean no bomb or one without width. Past this line the enemy's current bomb
    // therefore exists, which the salvo test below relies on.
    if (left == right) return false;
    const float x = Me().Position().x, halfWidth = Me().hitBox->Bounds().Extents().x;
    // Touching edges count: a bomb over 4 to 6 threatens a fighter at 7 whose half width is 1.
    if (left <= x + halfWidth && right >= x - halfWidth) return true;
    // The next bomb of a salvo may fall anywhere.
    const Ref<SkillBomb> bomb = Enemy().currentBomb->Get<SkillBomb>();
    return bomb && bomb->isCloned;
}

bool AIController::IsEnemyRushingIn() const {
    const BaseCharacter& enemy = Enemy();
    // With a longest dash of 8 and a share of 0.75, a rush matters from a distance of 6 inwards.
    return enemy.isDashing() && enemy.heightLevel() == Me().heightLevel() &&
           Me().DistanceToEnemy() <= ConfigManager::maxDashRange * dangerousMeleeDistance &&
           (enemy.currentClipName() == "DashForward" || enemy.isUsingHeavyAttack) && IsFacing(enemy, Me().Position().x);
}

// The angle is measured from straight up, so 90 is level, and the shot must lie between 50 and
// 130. A bomb with a life of 10 qualifies once less than 9 is left, and only while it is on
// camera.
bool AIController::IsInLineOfFire(const SkillBomb_Zeus& bomb) const {
    // A fighter with no mount for scatter shots, such as a turret, cannot shoot a bomb down.
    return Me().scatterAimRot && bomb.currentExpireTime < kSettledBombLife * bomb.expireTime &&
           !CameraFollow::IsOutsideCam(Flat(bomb.Position()), Vec2(0)) && IsFacing(Me(), bomb.targetDirection.x) &&
           std::abs(Angle(Me().scatterAimRot->Position() - bomb.Position(), kUp) - 90) < kSteepestShot;
}

/// The blast harms a dark fighter and empowers an electric one.
int AIController::LightningBallWish() const {
    if (!EnvironmentManager::instance() || !EnvironmentManager::instance()->mapZeus) return 0;
    const MapZeus& map = *EnvironmentManager::instance()->mapZeus;
    // A blast radius of 3 and a hit box 2 high give a reach of 4 from the fighter's position.
    const float reach = LightningBall::explosionRadius + Me().hitBox->size.y / 2;
    // Outside this window of the charge the blast is disregarded, even right next to the ball.
    const bool isInBlast = map.currentChargeTime > kBallWarningUntil && map.currentChargeTime < kBallWarningFrom &&
                           map.targetBall && Distance(Flat(map.targetBall->Position()), Flat(Me().Position())) <= reach;
    if (Me().heroClass == HeroClass::DARK && isInBlast) return -1;
    return Me().heroClass == HeroClass::ELECTRIC && !isInBlast ? 1 : 0;
}
