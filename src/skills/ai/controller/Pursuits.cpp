/*
 * Carries an attack, melee or ranged, from the decision to make it up to the dash or charge that
 * delivers it. A start method draws a countdown, and the matching pursuit method, tried on fixed
 * steps by TakeInstantAction, brings the fighter nearer to its attack until the countdown is due.
 * The melee side strikes, dashes closer or sets targetHeightLevel for SteerToTargetHeight to
 * reach. The ranged side gains distance, picks a charge and a target, then raises
 * isChargingMediumStarted, which OnFrame turns into a real charge. After that TrackTarget keeps
 * the aim current until release.
 */
#include "data/ConfigManager.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/BaseCharacter.h"
#include "fighter/pets/BasePet.h"
#include "match/GameManager.h"
#include "skills/SkillProjectile.h"
#include "skills/ai/AIController.h"

namespace {

constexpr float kJumpInChance = 0.33f, kHeavyChance = 0.1f, kPetTargetChance = 0.33f;
/// The least that it charges by choice, which is also the most that knocks nobody down.
constexpr float kModestMult = 2;
constexpr float kLyingAimLift = 0.5f;
constexpr float kBombScatter = 2, kBombEdgeMargin = 1;

}  // namespace

// A countdown that has run out differs from one that is off: it still counts as a pursuit until
// the pursuit method stops it, so OnFixedStep takes no new action in between.
bool AIController::IsPursuing() const {
    return currentMeleePursuitTime != Countdown::kOff || currentSkillPursuitTime != Countdown::kOff;
}

void AIController::StartMeleePursuit() {
    if (FearsEnemyShield()) return;
    if (!Me().isCarried && Draw() < kJumpInChance) UseJump();
    pursuitHeightChanges = 0;
    currentMeleePursuitTime = currentMeleePursuitTimeR = GetRandomWithin(meleePursuitTime);
}

// True means that this step is spent, so the caller tries nothing else; false leaves the pursuit
// as it is for a later step.
bool AIController::MeleePursuit() {
    if (currentMeleePursuitTime <= Countdown::kOff) return false;
    if (currentMeleePursuitTime.IsDue() || pursuitHeightChanges >= maxPursuitHeightChanges || Me().IsWeaponAway()) {
        currentMeleePursuitTime.Stop();
        Report("STOP MELEE PURSUIT");
        return true;
    }
    if (!isDashReady()) return false;

    // The point keeps the fighter's own height, so the dash is purely horizontal; height is
    // changed separately through targetHeightLevel.
    const Vec3 approach{Me().GetMeleeApproachPos(false).x, Me().Position().y, 0};
    if (Me().heightLevel() == Enemy().heightLevel()) return StrikeFrom(approach);
    // On different levels it dashes without attacking if the enemy is nearer than the approach
    // point, say 2 against 3. With the enemy 4 away and the point 3, it changes level instead.
    if (Me().DistanceToEnemy() < std::abs(approach.x - Me().Position().x)) {
        DashTo(approach, false);
    } else {
        targetHeightLevel = HeadingLevel(Enemy());
        // Counts towards maxPursuitHeightChanges, so an enemy that keeps switching levels cannot
        // be followed up and down until the countdown ends.
        ++pursuitHeightChanges;
    }
    return true;
}

// Leaves the countdown alone: the onTriggerAttack handler from InitAI stops the pursuit once an
// attack triggers.
bool AIController::StrikeFrom(Vec3 approach) {
    if (Me().currentAttackRestTime.IsRunning()) return false;
    // A ready heavy attack is needed in any case. Keen or raging fighters then use it without the
    // draw, even where canUseHeavy is false.
    if (Me().isHeavyAttackReady() && ((canUseHeavy && Draw() < kHeavyChance) || Me().isKeenMelee || Me().isRage)) {
        UseHeavyAttack();
    } else {
        DashTo(approach, true);
        Report("ATTACK");
    }
    return true;
}

void AIController::StartSkillPursuit(Vec2 aimPos) {
    // A zero vector stands for no override, and TrackTarget then aims at the tracked target.
    aimPosOverride = aimPos;
    currentSkillPursuitTime = currentSkillPursuitTimeR = GetRandomWithin(skillPursuitTime);
}

bool AIController::RangedPursuit() {
    if (currentSkillPursuitTime <= Countdown::kOff) return false;
    if (currentSkillPursuitTime.IsDue() || (Skill().requireWeapon && Me().IsWeaponAway())) {
        currentSkillPursuitTime.Stop();
        Report("STOP SKILL PURSUIT");
        return true;
    }
    if (!Me().isOnTrans && !zeusUltiProj && !canShootAtAnyRange && BackOff()) return true;
    // Returns false with the countdown still going, so the cast is tried again on later steps
    // until it is due.
    if (!Me().isIdle() || Me().isChargingMedium || Me().isReleasingMedium || !CanAfford(Skill())) return false;

    currentSkillPursuitTime.Stop();
    // The skill's own limit wins: an override of 2 on a skill with a maxMult of 1.5 gives 1.5.
    targetMedMult = std::min(ChooseChargeTarget(), Skill().maxMult);
    isChargingMediumStarted = true;
    trackingTarget = ChooseTrackingTarget();
    if (trackingTarget != Enemy().Object()) targetMedMult = 1;
    return true;
}

/// Tells whether it is still too close to cast.
bool AIController::BackOff() {
    const float range = ConfigManager::maxDashRange + Skill().safeCastOffset;
    if (Me().DistanceToEnemy() > range) return false;
    // Still too close but unable to dash, so the cast is held back rather than made at short
    // range.
    if (!isDashReady()) return true;

    const Vec3 position = Me().Position();
    const float enemyX = Enemy().Position().x, away = enemyX < position.x ? 1 : -1;
    // Room is measured from the enemy towards the side the fighter is on, with the map centred on
    // zero. With a half width of 10, a range of 4, the enemy at 7 and the fighter at 8, 7 + 4 is
    // beyond 10, so on another level it dashes back to 4, past the enemy.
    const bool hasRoom = away * enemyX + range <= GameManager::mapWidth / 2;
    if (hasRoom || Me().heightLevel() != Enemy().heightLevel()) {
        DashTo({position.x + (hasRoom ? away : -away) * range, position.y, 0}, false);
    } else {
        // Cornered on the enemy's own level, where the way past is taken, it leaves the level:
        // from 0 or 2 to the middle, from the middle to either by a draw.
        targetHeightLevel = Me().heightLevel() != 1 ? 1 : Draw() > 0.5f ? 0 : 2;
    }
    return true;
}

float AIController::ChooseChargeTarget() {
    if (alwaysMaxCharge) return Skill().maxMult;
    // The override serves one cast: reading it also clears it.
    if (targetMedMultOverride > 0) return std::exchange(targetMedMultOverride, 0);
    const float drawn = Round(Random::Game().Float(kModestMult, Skill().maxMult));
    if (!canUseHeavyRange) return 1;
    return canKnockdown || Skill().type == "throw" ? drawn : std::min(drawn, kModestMult);
}

Ref<SceneObject> AIController::ChooseTrackingTarget() const {
    if (targetZapBomb) return targetZapBomb->Object();
    const Ref<BasePet>& pet = Enemy().myPet;
    if (pet && Skill().type != "bomb" && !Skill().carryOwner && !Me().isOnTrans) {
        const float x = Me().Position().x;
        // The product is positive when pet and enemy lie on the same side. From 0, a pet at 3 and
        // an enemy at 5 give 15, while a pet at -3 gives -15 and is ignored.
        const bool isOnEnemySide = (pet->Position().x - x) * (Enemy().Position().x - x) > 0;
        if (isOnEnemySide && Draw() <= kPetTargetChance) return pet->Object();
    }
    return Enemy().Object();
}

void AIController::TrackTarget() {
    if (!trackingTarget) return;
    Vec3 aim = trackingTarget->Position() + kUp * currentAimOffsetY;
    if (const Ref<BaseCharacter> fighter = trackingTarget->Get<BaseCharacter>()) {
        aim = AimAtFighter(*fighter);
    } else if (const Ref<BasePet> pet = trackingTarget->Get<BasePet>(); pet && pet->hitBox) {
        aim += WithZ(pet->hitBox->Offset());
    } else if (const Ref<SkillProjectile> shot = trackingTarget->Get<SkillProjectile>();
               shot && shot->Skill().stopOnTarget) {
        aim = shot->targetDirection;
    }
    // A set override replaces whatever aim was worked out above.
    Me().SetTargetFirePos(aimPosOverride == Vec2(0) ? aim : WithZ(aimPosOverride));
}

Vec3 AIController::AimAtFighter(const BaseCharacter& target) const {
    Vec3 aim = target.Position();
    if (Skill().type != "bomb" || Skill().isHorizontalBomb) {
        const float lift = currentAimOffsetY + (Enemy().isKnockdown() ? kLyingAimLift : 0);
        return aim + WithZ(target.hitBox->Offset()) + kUp * lift;
    }
    if (!target.isKnockdown() && !Skill().isTeleport) {
        const float edge = GameManager::mapWidth / 2 - kBombEdgeMargin;
        // Bombs land near the target, not on it, and stay off the map's edge. With a half width of
        // 10 the limit is 9, so a target at 8 draws from 6 to 10 and a 10 becomes 9.
        aim.x = Clamp(Random::Game().Float(aim.x - kBombScatter, aim.x + kBombScatter), -edge, edge);
    }
    return aim;
}
