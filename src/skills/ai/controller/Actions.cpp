/*
 * Turns the computer player's decisions into orders to its fighter. Most operations first test
 * whether the order makes sense now, then give it, then start the timer that spaces out the next
 * one. Height changes and the jump only set a goal or begin a pursuit, which later steps carry
 * out. Random moves aside go through DashTo, so its refusals hold for them as well.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/Utils.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "engine/collision/Collider.h"
#include "engine/particles/Particles.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/maps/EnvironmentManager.h"
#include "skills/SkillProjectile.h"
#include "skills/ai/AIController.h"

namespace {

/// For so long it stays inside its own sonic blast.
constexpr float kSonicBlastStay = 2;
// One point of class advantage counts as much as half of the enemy's present health.
constexpr float kClassEdgeWeight = 0.5f;

/// How well a fighter on the bench would do against the enemy.
float Prospect(const BaseCharacter& candidate, const BaseCharacter& enemy) {
    const int enemyPower = enemy.heroStats->powerRating;
    // The ratio is cut to a whole number: a rating of 70 against 100 gives 1, and 40 against 100
    // gives 0.
    const int byPower = enemyPower == 0 ? 0 : 2 * candidate.heroStats->powerRating / enemyPower;
    const int classEdge = ConfigManager::compareClasses(candidate.heroClass, enemy.heroClass);
    const float byHealth = candidate.health() / std::max(enemy.health(), 1.0f);
    // The result serves as a weight in a roll, hence the floor of 0. Counting the enemy's health
    // as at least 1 keeps the division valid when it has none left.
    return std::max(static_cast<float>(byPower) + byHealth + kClassEdgeWeight * static_cast<float>(classEdge), 0.0f);
}

}  // namespace

// Readiness is read from the clip being played: a light hit leaves the fighter able to act, while
// clips outside both lists do not.
bool AIController::CanTakeOrders() const {
    const std::string& clip = Me().currentClipName();
    return Contains(BaseCharacter::idleClipNames, clip) || Contains(BaseCharacter::lightHitClipNames, clip);
}

bool AIController::isDashReady() const {
    return !Me().currentFinishDashTime.IsRunning() && !currentTimeTillNextDash.IsRunning() && CanTakeOrders() &&
           !(Me().effectDash && Me().effectDash->IsPlaying());
}

bool AIController::CanAfford(const SkillData& skill) const { return Me().mana() >= Me().ManaCost(skill); }

bool AIController::enemyHasShieldOn() const { return Enemy().abShieldChar && Enemy().abShieldChar->IsRunning(); }

// An ethereal fighter has to fear the shield only when the enemy is electric.
bool AIController::canBeShieldKnockdown() const {
    return !Me().isKnockdownImmune && (!Me().isEthereal || Enemy().heroClass == HeroClass::ELECTRIC);
}

bool AIController::OwnerHasTransSkill() const { return Contains(Me().transSkillSlots, true); }

void AIController::DashTo(Vec3 position, bool queueAttack) {
    if (Me().isControllerBlocked() || timeSinceSonic.IsRunning()) return;
    // Only the landing point is tested against the shield, not the way there.
    if (FearsEnemyShield() && Enemy().abShieldChar->Bounds().Contains(Flat(position))) return;
    Me().DashTo(position, false, queueAttack);
    currentTimeTillNextDash = GetRandomWithin(timeTillNextDash);
}

void AIController::ToRandomPos(float minDashR) {
    // The cap keeps the lower bound of the random distance below from exceeding its upper bound.
    const float shortest =
        std::min(minDashR == 0 ? ConfigManager::minDashRange : minDashR, ConfigManager::maxDashRange);
    const Vec3 position = Me().Position();
    const float enemyX = Enemy().Position().x;
    bool toLeft = Draw() > 0.5f;
    // Facing a stronger brawler it moves away: with the enemy at 5 and itself at 2, it goes left.
    if (IsOutmatchedInMelee() && enemyX != position.x) toLeft = enemyX > position.x;

    const EnvironmentManager& map = *EnvironmentManager::instance();
    // With the wall 2 away and a shortest dash of 3 there is no room, so it turns round.
    if (std::abs((toLeft ? map.wallLeft : map.wallRight)->Position().x - position.x) < shortest) toLeft = !toLeft;
    const float distance = Random::Game().Float(shortest, ConfigManager::maxDashRange);
    DashTo({position.x + (toLeft ? -distance : distance), position.y, 0}, false);
}

bool AIController::ToRandomHeight() {
    if (zeusUltiProj) return false;
    if (Draw() >= randomHeightChance) {
        if (Me().isChangingHeight || !Me().canMoveX) return false;
        ToRandomPos(0);
        // True means that a move was tried; DashTo may still have refused it.
        return true;
    }
    std::vector<int> safeLevels;
    for (int level = 0; level < Count(unsafeLevels); ++level) {
        if (!At(unsafeLevels, level)) safeLevels.push_back(level);
    }
    if (!Me().canMoveY || safeLevels.empty()) return false;
    // This only sets the goal. The level on which the fighter already stands can be drawn too, if
    // it is safe.
    targetHeightLevel = Random::Game().Pick(safeLevels);
    Report("CHANGE HEIGHT");
    return true;
}

bool AIController::UseJump() {
    if (!canUseSkill3 || Me().isRage) return false;
    const SkillData& jump = *Me().GetSkillDataAt(kBombSlot, false);
    // At a listed cost of 30, exactly 60 mana is not enough; it takes more.
    if (!jump.carryOwner || Me().CheckSkillCoolingDown(jump.id) || Me().mana() <= 2 * jump.mana) return false;
    if (Me().DistanceToEnemy() <= ConfigManager::maxDashRange) return false;
    SetSkillSlot(kBombSlot);
    StartSkillPursuit();
    return true;
}

void AIController::UseMiniShield() {
    if (Me().isControllerBlocked() || !canBlock) return;
    Me().UseMiniShield();
    // Two timers start with the shield: one until the next random use, the other for how long this
    // one is held.
    currentTimeTillRandomMiniShield = GetRandomWithin(miniShieldRandomUse);
    currentTimeToStopMiniShield = GetRandomWithin(miniShieldHold);
}

void AIController::UseSkillSonicBlast() {
    BaseCharacter& me = Me();
    // A charge time of 0 already counts as a charge under way; only a negative one means none.
    if (me.isControllerBlocked() || me.isReleasingMedium || me.currentMediumChargeTime >= 0) return;
    if (me.remainingKiblastShots() > 0 || me.isUsingHeavyAttack) return;
    // Plans are dropped before the blast, so that no pursuit or height change begun earlier goes
    // on during it.
    StopAll();
    me.UseSkillSonicBlast(false, false);
    // Despite its name this counts down, and DashTo refuses while it runs.
    timeSinceSonic = kSonicBlastStay;
}

void AIController::UseHeavyAttack() {
    if (!Me().isControllerBlocked() && !FearsEnemyShield()) Me().UseHeavyAttack(false);
}

bool AIController::SetSkillSlot(int index) {
    // The slot must not change between the start of a charge and its release.
    if (Me().isChargingMedium || Me().isReleasingMedium) return false;
    Me().SetSelectedSkillSlot(index);
    // A linked bomb is shot down with the throw, so any other slot gives up that target.
    if (index != kThrowSlot) targetZapBomb = nullptr;
    return true;
}

void AIController::StopAll() {
    // Making the present level the goal leaves no height change to carry out.
    targetHeightLevel = Me().heightLevel();
    currentMeleePursuitTime = currentSkillPursuitTime = 0;
    currentChangeHeightTime = GetRandomWithin(changeHeightTime);
    evadeToHeight = -1;
}

bool AIController::IsSwitchAvailable() const {
    if (!GameManager::SetUp().isTagTeam || Me().isOnTrans) return false;
    const GameManager& match = *GameManager::instance();
    // One of those alive is this fighter, so a switch needs at least two. Teams other than 0 and 1
    // never switch.
    if (Me().teamId == 0) return match.curSwitchDelay0() <= 0 && match.GetTeam0Alives() > 1;
    return Me().teamId == 1 && match.curSwitchDelay1 <= 0 && match.GetTeam1Alives() > 1;
}

bool AIController::SwitchHero() {
    if (Me().isOnTrans || !In(Me().teamId, {0, 1})) return false;
    const int slot = ChooseBenchSlot();
    if (slot < 0) return false;
    GameManager& match = *GameManager::instance();
    const bool hasSwitched = Me().teamId == 0 ? match.TagTeam0Switch(At(match.team0switchIndexes, slot), false)
                                              : match.TagTeam1Switch(At(match.team1switchIndexes, slot), false);
    // The delay starts only after a switch that worked, so a refused one may be tried again soon.
    if (hasSwitched) curSwitchDelay = GetRandomWithin(randomSwitchDelay);
    return hasSwitched;
}

/// -1 when nobody is worth bringing in.
int AIController::ChooseBenchSlot() const {
    const GameManager& match = *GameManager::instance();
    const bool isTeam0 = Me().teamId == 0;
    // With two alive there is at most one to bring in, so nothing needs weighing.
    if ((isTeam0 ? match.GetTeam0Alives() : match.GetTeam1Alives()) <= 2) {
        return isTeam0 ? match.GetTeam0FirstAvailSwitch() : match.GetTeam1FirstAvailSwitch();
    }
    std::vector<float> weights;
    // Each member adds a weight in list order, because SwitchHero applies the rolled index to this
    // same list.
    for (const int member : isTeam0 ? match.team0switchIndexes : match.team1switchIndexes) {
        weights.push_back(Prospect(*At(isTeam0 ? match.tagTeam0Chars : match.tagTeam1Chars, member), Enemy()));
    }
    return Utils::RollChance(weights);
}
