/*
 * Binds the controller to its fighter and prepares its numbers for a match. SetTargetBC must come
 * first, as Me(), Enemy() and Skill() all go through that fighter. InitAI then fits the probe
 * boxes, applies a difficulty level if asked, connects to the fighter's events and draws the first
 * countdowns. Applying a level reads the hero's and the level's settings, lets the match settings
 * override them and builds the list of usable skills from the result. The knockdown handlers at
 * the end keep the counters and the target height in step with the fight.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/Utils.h"
#include "data/helpers/JsonHelpers.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "engine/collision/BoxCollider.h"
#include "fighter/BaseCharacter.h"
#include "match/GameManager.h"
#include "match/debug/IngameDebugManager.h"
#include "skills/ai/AIController.h"

namespace {

/// The level that the match asks for, or else one that suits the fighter's power.
int LevelOfMatch(const BaseCharacter& fighter) {
    constexpr int kLevelsAtMaxPower = 10, kTop = AIController::kTopLevel;
    // A negative aiLevel means that the match sets none, and the level is worked out from power.
    if (GameManager::SetUp().aiLevel >= 0) return GameManager::SetUp().aiLevel;
    const int most = ConfigManager::maxAIPowerRating;
    // A rating of 40 out of a maximum of 80 gives 5, and an aiLevelAdd of 2 makes it 7. A maximum
    // of 0 would divide by zero, so it counts as level 0.
    const int byPower = most == 0 ? 0 : fighter.heroStats->powerRating * kLevelsAtMaxPower / most;
    const int level = Clamp(GameManager::SetUp().aiLevelAdd + byPower, 0, kTop);
    const bool isFullLord = GameManager::SetUp().gameType == GameType::Galaxy && GameManager::SetUp().isSystemBoss &&
                            !GameManager::SetUp().systemBossWeakened;
    // An unweakened system boss in a Galaxy match gets one level more, still no higher than kTop.
    return isFullLord ? std::min(level + 1, kTop) : level;
}

}  // namespace

REGISTER_BEHAVIOUR(AIController);

void AIController::Describe(Fields& fields) {
    OPTIONAL_FIELDS(aiCols, tAiCol, isOffenseEnabled, enableSkills, enableMelee, canShootAtAnyRange, alwaysMaxCharge);
    OPTIONAL_FIELDS(canUseHeavyRange, minOffensePrio, randomHeightChance, incomingDetectRange, teleportImpactRange);
    OPTIONAL_FIELDS(dangerousMeleeDistance, maxPursuitHeightChanges, minChargeFrames, randomSwitchDelay);
    OPTIONAL_FIELDS(multiKnockdownDefMaxCount, multiKnockdownDefTime, timeTillOffTrans);
}

void AIController::OnDeactivate() {
    // OnFrame connects again on a frame in play when it finds the event without a connection.
    if (_targetBC) _targetBC->onKnockdownRecover.Disconnect(this);
}

// Needs a fighter to be set. The frame and step methods make sure of this through IsInPlay before
// they come here.
BaseCharacter& AIController::Me() const { return *_targetBC; }

BaseCharacter& AIController::Enemy() const { return *Me().bcEnemy; }

const SkillData& AIController::Skill() const {
    if (!Me().skillDataSmall) throw Error("the fighter has no skill equipped");
    return *Me().skillDataSmall;
}

float AIController::Draw() { return Random::Game().Value(); }

void AIController::SetTargetBC(Ref<BaseCharacter> fighter) {
    // Null is allowed and leaves the controller without a fighter, which IsInPlay reports as not
    // in play.
    _targetBC = std::move(fighter);
    if (_targetBC) _targetBC->myAI = this;
}

void AIController::ApplyDifLevel(int lvl, bool forceGreater1) {
    aiLevel = ChooseLevel(lvl, forceGreater1);
    Log::Info(Format("SET AI LEVEL: {}", aiLevel));
    if (GameManager::instance()->aiCtrl == this) GameManager::instance()->debugManager->ShowAILevel(aiLevel);

    ReadTemperament(Me().HeroRecord()["AI"]);
    ReadLevel(ConfigManager::CONFIG_AI["DifLevel"][aiLevel]);
    // The product is written back to skillChance, so a second pass without a fresh read would
    // scale it twice. It must also precede ListAvailableSkills, which copies these chances.
    for (int slot = 0; slot < Count(aiOffSkillChances); ++slot) At(skillChance, slot) *= At(aiOffSkillChances, slot);
    // Comes after the level is read, so that the match has the last word, and before the skills
    // are listed, since that depends on canUseSkill1 to canUseSkill3.
    ApplyMatchOverrides();
    ListAvailableSkills();
    enemyMeleeChance = Enemy().HeroRecord()["AI"]["Offense"]["MeleeChance"].ToFloat();
}

// A debug choice wins outside Versus and is taken as it is. Otherwise lvl counts if it is not
// negative, and the match decides if it is. With forceGreater1 a 4 becomes 5 outside training, and
// kTopLevel stays where it is.
int AIController::ChooseLevel(int lvl, bool forceGreater1) const {
    const GameManager& match = *GameManager::instance();
    if (GameManager::SetUp().gameType != GameType::Versus && GameManager::IsDebugUser() &&
        match.debugSelectedAILevel >= 0) {
        return match.debugSelectedAILevel;
    }
    const int level = lvl >= 0 ? lvl : LevelOfMatch(Me());
    return forceGreater1 && !match.isTraining ? Clamp(level + 1, 0, kTopLevel) : level;
}

void AIController::ApplyMatchOverrides() {
    Utils::SetBoolByInt(canKnockdown, GameManager::SetUp().canKnockdown);
    Utils::SetBoolByInt(canUseHeavy, GameManager::SetUp().canUseHeavy);
    Utils::SetBoolByInt(canDefMultiKnockdown, GameManager::SetUp().canDefMultiKnockdown);
    Utils::SetBoolByInt(canUseMultiKnockdown, GameManager::SetUp().canUseMultiKnockdown);
    Utils::SetBoolByInt(canUseShield, GameManager::SetUp().canUseShield);
    Utils::SetBoolByInt(canUseSkill1, GameManager::SetUp().canUseSkill1);
    Utils::SetBoolByInt(canUseSkill2, GameManager::SetUp().canUseSkill2);
    Utils::SetBoolByInt(canUseSkill3, GameManager::SetUp().canUseSkill3);
}

void AIController::ListAvailableSkills() {
    const auto isAllowed = [this](const std::string& type) {
        if (type == "throw") return canUseSkill1 && Me().canSkill0;
        if (type == "kame") return canUseSkill2 && Me().canSkill1;
        // Types other than the three named here are always allowed.
        return type != "bomb" || (canUseSkill3 && Me().canSkill2);
    };
    availableSkills = ToArrayString(Me().HeroRecord()["small"]);
    for (std::string& id : availableSkills) {
        // The id is blanked, not erased, because the position in the list is the slot number that
        // skillChance is indexed by.
        if (!isAllowed(BaseCharacter::GetSkillData(id)->type)) id.clear();
    }
    InitRandomSkillChances();
}

// Fills two lists in parallel. If slot 1 is cooling down, the slots are 0 and 2, and the chance at
// index 1 belongs to slot 2. Cooldowns are read at the time of the call, so the lists go stale and
// need rebuilding before later use.
void AIController::InitRandomSkillChances() {
    availSkillSlots.clear();
    randomSkillChances.clear();
    for (int slot = 0; slot < Count(availableSkills); ++slot) {
        const std::string& id = At(availableSkills, slot);
        if (id.empty() || Me().CheckSkillCoolingDown(id)) continue;
        if ((slot == kBeamSlot && !canUseSkill2) || (slot == kBombSlot && !canUseSkill3)) continue;
        availSkillSlots.push_back(slot);
        randomSkillChances.push_back(At(skillChance, slot));
    }
}

void AIController::InitAI(bool reApplyDif) {
    FitBoxesToFighter();
    // Done before the countdowns below are drawn, so that they follow the newly applied settings.
    if (reApplyDif) ApplyDifLevel(-1, true);
    Me().onTriggerAttack.Connect(this, [this] { currentMeleePursuitTime.Stop(); });
    Me().onDashFinish.Connect(this, [this] { evadeToHeight = -1; });

    QueueNextAction();
    RestartHeightTimer();
    // Starting from the current level leaves SteerToTargetHeight with nothing to do until a
    // decision changes the target.
    targetHeightLevel = Me().heightLevel();
    currentTimeTillOffTrans = GetRandomWithin(timeTillOffTrans);
    currentTimeTillRandomMiniShield = GetRandomWithin(miniShieldRandomUse);
    if (GameManager::SetUp().isTagTeam) curSwitchDelay = GetRandomWithin(randomSwitchDelay);
}

// The index of a box is its height level, which the danger checks rely on. Level 0 uses the plain
// hit box, higher ones add flyHitBoxOffset.
void AIController::FitBoxesToFighter() {
    for (int level = 0; level < Count(aiCols); ++level) {
        BoxCollider& box = *At(aiCols, level);
        box.size = Me().hitBox->size;
        box.SetOffset(Me().hitBox->Offset() + Vec2(0, level > 0 ? Me().flyHitBoxOffset : 0));
    }
    // The mask comes from the first box alone, so the boxes must share a layer for the casts to
    // find them.
    if (!aiCols.empty()) aiColLayer = LayerMask::Only(aiCols.front()->Object()->Layer());
}

void AIController::OnKnockdown() {
    ++multiKnockdownDefCount;
    // Each knockdown starts the time afresh, and RunTimers clears the count when it expires, so
    // knockdowns add up just while they follow closely.
    curMultiKnockdownDefTime = multiKnockdownDefTime;
}

void AIController::OnKnockdownRecover() {
    targetHeightLevel = 0;
    currentMeleePursuitTime = currentSkillPursuitTime = 0;
}

void AIController::OnCancelChangeHeight() {
    // Taking the current level as the target is how a height change is given up.
    if (_targetBC) targetHeightLevel = Me().heightLevel();
}
