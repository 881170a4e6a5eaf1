/*
 * Decides how the fighter answers danger or an opening, in one call to TakeReaction. Both pursuits
 * are dropped first, then the flags raised by the danger checks decide whether a defence is
 * needed. Defend weighs evading, blocking, the sonic blast and switching heroes against each other
 * and rolls for one. If no defence is needed or the chosen one fails, Counter looks for a skill or
 * melee answer. Evading by level and countering by skill merely set targets and countdowns, which
 * the fixed steps then carry out.
 */
#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "data/helpers/JsonHelpers.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "skills/SkillProjectile.h"
#include "skills/ai/AIController.h"
#include "skills/ai/AIDebugger.h"

namespace {

// The order must match the list of weights given to RollChance in Defend, since the index it
// returns is read as one of these.
enum Defence { kEvade, kBlock, kSonicBlast, kSwitch };

/// Factors on a weight: of the sonic blast when nothing else breaks a chain of hits, and of leaving a field.
constexpr float kDesperation = 1000, kFieldUrgency = 10;
// Weights below this count as no defence at all when EvadeWeight asks whether there is an
// alternative.
constexpr float kNoWeight = 0.001f;
constexpr float kCounterMult = 2, kCounterReach = 0.7f;
/// A bomb of more power is the worse threat when a shot comes too.
constexpr float kSmallBombMult = 2;

bool CanTurnEthereal(const BaseCharacter& fighter) {
    return fighter.isTransUnlocked && fighter.ultiCharge() >= 1 &&
           fighter.HeroRecord()["transformEffects"].ContainsKey("ethereal");
}

}  // namespace

bool AIController::TakeReaction() {
    Me().ShowAINotice();
    currentMeleePursuitTime.Stop();
    currentSkillPursuitTime.Stop();
    const bool isDesperate = IsDesperate();
    const bool mustDefend =
        isIncomingRanged || isIncomingRangedV || isIncomingMelee || isDesperate || lightningBallDistanceReq < 0;
    // Counter also runs after a defence that returned false, so a refused evasion can still end in
    // an attack.
    return (mustDefend && Defend(isDesperate)) || Counter();
}

// Ground piercing matters just while this fighter stands on level 0; shield piercing counts on any
// level.
bool AIController::IsEnemyBeamPiercing() const {
    const SkillData* skill = Enemy().skillDataSmall;
    return skill && skill->isInstant &&
           (skill->canBeamPierceShield || (skill->canPierceOnGround && Me().heightLevel() == 0));
}

// Neither a chain of knockdowns nor too many melee hits makes it desperate against a piercing
// beam, as desperation calls for the sonic blast.
bool AIController::IsDesperate() const {
    const bool isChainedDown =
        canDefMultiKnockdown && multiKnockdownDefCount > multiKnockdownDefMaxCount && IsEnemyCasting();
    return (isChainedDown || gotTooManyMeleeHits) && !IsEnemyBeamPiercing();
}

bool AIController::WantsOutOfField() const { return isInZapRange || isInGravityField || lightningBallDistanceReq < 0; }

bool AIController::Defend(bool isDesperate) {
    const float block = BlockWeight(), blast = SonicBlastWeight(isDesperate);
    const float evade = EvadeWeight(block >= kNoWeight || blast >= kNoWeight);
    switch (Utils::RollChance({evade, block, blast, IsSwitchAvailable() ? 1.0f : 0.0f})) {
        case kEvade:
            // Winning the roll is not enough: a draw above maxEvadeChance gives up the whole
            // defence instead of rolling again for another.
            if (Draw() > maxEvadeChance) return false;
            Evade();
            return true;
        case kBlock:
            UseMiniShield();
            Report("BLOCK");
            return true;
        case kSonicBlast:
            UseSkillSonicBlast();
            Report("SHIELD");
            return true;
        case kSwitch: return SwitchHero();
        default: return false;
    }
}

float AIController::BlockWeight() const {
    // A zero weight takes blocking out of the roll. Fighters in true form, ultimates and threats
    // from above are ruled out here, ongoing charges and fields to be left just below.
    if (!canBlockIncoming || Me().isOnTrans || Enemy().isOnTrans || isIncomingUlti || isIncomingRangedV) return 0;
    if (Me().isReleasingMedium || Me().currentMediumChargeTime > 0 || WantsOutOfField()) return 0;
    // A ranged threat decides the weight even if a melee one comes too. With aiDefRanBlock at 2
    // and a drawn chance of 0.5 the result is 2 * 1.5 = 3.
    const float weight = isIncomingRanged ? aiDefRanBlock : Enemy().isUsingHeavyAttack ? 0 : aiDefMelBlock;
    return weight * (1 + GetRandomWithin(miniShieldReactionChance));
}

float AIController::SonicBlastWeight(bool isDesperate) const {
    if (!canUseShield || !Me().canShield || !Me().sonicBlastData) return 0;
    if (!CanAfford(*Me().sonicBlastData) || Me().CheckSkillCoolingDown(Me().sonicId)) return 0;
    if (Enemy().isOnTrans && Enemy().ultiIgnoreShield) return 0;
    // Skips the test of worth and swamps the other weights: an aiDefRanShield of 0.5 becomes 500.
    // An aiDefRanShield of 0 stays 0, so desperation cannot bring in a blast that the level rules
    // out.
    if (isDesperate) return kDesperation * aiDefRanShield;
    return IsSonicBlastWorthIt() ? aiDefRanShield : 0;
}

/// Short of desperation it is kept for a true form's or an ultimate's shot that it can stop.
bool AIController::IsSonicBlastWorthIt() const {
    const bool isUnstoppable = incomingPierceShield || isInGravityField || (isInZapRange && !zapBombCanBeDestroyed);
    if (isUnstoppable || lightningBallDistanceReq < 0 || !(isIncomingRanged || isIncomingRangedV)) return false;
    const bool isMighty =
        Enemy().isOnTrans || (maxIncomingPowerMult >= kKnockdownMult && (Enemy().ultiIgnoreShield || isIncomingUlti));
    // A piercing beam normally makes the blast pointless, unless the fighter can turn ethereal or
    // is under a debuff.
    return isMighty && (!IsEnemyBeamPiercing() || CanTurnEthereal(Me()) || Me().currentDebuffDur() > 0);
}

float AIController::EvadeWeight(bool hasOtherDefence) const {
    // Without a safe level it leaves the work to another defence if there is one. If there is
    // none, evading keeps its weight, and Evade falls back on a heavy attack or a random dash.
    if ((closestSafeLevel < 0 && hasOtherDefence) || !isDashReady() || currentEvadeDelay.IsRunning()) return 0;
    const float weight = isIncomingRanged || isIncomingRangedV ? aiDefRanEvade : aiDefMelEvade;
    return WantsOutOfField() ? weight * kFieldUrgency : weight;
}

void AIController::Evade() {
    // Set before the kind of evasion is known, so that a jump or heavy attack also keeps
    // EvadeWeight at zero until the delay has passed.
    currentEvadeDelay = GetRandomWithin(evadeDelay);
    // Changing level does not help against a threat from above. When a level shot comes as well,
    // the bomb takes precedence if its power is over 2.
    const bool isFromAbove =
        isIncomingRangedV && (!isIncomingRanged || Enemy().currentBomb->powerMult > kSmallBombMult);
    if (UseJump()) return;

    if (!isFromAbove && closestSafeLevel >= 0) {
        // SteerToTargetHeight makes the actual move; evadeToHeight goes back to -1 when a dash
        // finishes.
        evadeToHeight = targetHeightLevel = closestSafeLevel;
        const Ref<AIDebugger>& debugger = GameManager::instance()->aiDebugger;
        if (Me().teamId == 1 && debugger) debugger->Evade(closestSafeLevel > Me().heightLevel());
    } else if ((Draw() > 0.5f || isInGravityField || lightningBallDistanceReq < 0) && canUseHeavy &&
               Me().isHeavyAttackReady()) {
        UseHeavyAttack();
        return;
    } else {
        ToRandomPos(ConfigManager::maxDashRange);
    }
    RestartHeightTimer();
    Report("EVADE");
}

bool AIController::Counter() {
    // An outmatched fighter compares with 0 and so nearly always picks the skill. Once picked, its
    // result is final and the melee answer below is not tried.
    if (enableSkills && Draw() > (IsOutmatchedInMelee() ? 0 : aiOffMeleeChance)) return CounterWithSkill();
    if (!enableMelee || !isEnemyChargingSkill || !Me().isKnockdown()) return false;
    if (UseJump()) return true;
    if (!Me().isHeavyAttackReady()) return false;
    UseHeavyAttack();
    return true;
}

bool AIController::CounterWithSkill() {
    const auto readyQuickShot = [this] {
        // The slot is set before the cooldown is asked about, because Skill() reads whatever the
        // fighter has equipped.
        SetSkillSlot(kThrowSlot);
        targetMedMultOverride = kCounterMult;
    };
    const auto pursue = [this] {
        StartSkillPursuit();
        Report("START SKILL PURSUIT");
        return true;
    };
    const bool isInReach = Enemy().Position().x < kCounterReach * GameManager::maxCharDistance;
    if (isEnemyChargingSkill && Me().isKnockdown() && isInReach) {
        readyQuickShot();
        if (!Me().CheckSkillCoolingDown(Skill().id)) return pursue();
    }
    // Also reached when the quick shot was cooling down. The bomb is worth shooting at just if a
    // hit destroys it.
    if (!targetZapBomb || !targetZapBomb->isDestroyedWhenHitAny) return false;
    readyQuickShot();
    trackingTarget = targetZapBomb->Object();
    return pursue();
}
