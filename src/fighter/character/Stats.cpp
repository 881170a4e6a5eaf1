/*
 * Fills a fighter's numbers and unlocks from the hero record, saved progress, match set-up and
 * final stats. LoadStats runs the steps in a fixed order: rules and progress come first, then
 * final stats, and attack boxes and power-based unlocks last, since these copy or override earlier
 * values. The player reads saved progress, while the enemy driven by the AI controller gets levels
 * that depend on the game mode. RefreshPRDiffBonus stands apart and compares power ratings, so
 * both fighters need their stats before it runs.
 */
#include <numeric>

#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "fighter/AttackBox.h"
#include "fighter/BaseCharacter.h"
#include "fighter/controls/CharController.h"
#include "match/GameManager.h"
#include "match/maps/EnvironmentManager.h"
#include "skills/ai/AIController.h"

namespace {
constexpr float kPerCent = 0.01f, kHeavyDamageFactor = 3;
constexpr int kShieldLock = 4;

bool IsMode(GameType type) { return GameManager::SetUp().gameType == type; }

int MeanUpgradeLevel(const std::string& heroId) {
    const std::vector<int> levels = ToArrayInt(ConfigManager::GetHeroData(heroId)["upgrades"]);
    // Integer division drops the remainder: levels that add up to 11 over 4 stats give 2.
    return std::accumulate(levels.begin(), levels.end(), 0) / Count(HeroStats::UpgradableHeroStats);
}
}  // namespace

void BaseCharacter::LoadStats() {
    isPlayer = teamId == 0;
    LoadHeroRules(HeroRecord());
    if (isPlayer) {
        LoadPlayerProgress();
    } else if (const Ref<AIController>& ai = GameManager::instance()->aiCtrl; ai && ai->targetBC() == this) {
        LoadEnemyProgress();
    }
    LoadFinalStats();
    LoadEmblem();
    EquipSmallSkill(0);
    // Copies hitStunTime and baseMeleeDamage into the boxes, so it must follow LoadHeroRules and
    // LoadFinalStats. A later change to either field does not reach the boxes by itself.
    ArmAttackBoxes();
    // Comes after LoadEnemyProgress because it may replace the isTransUnlocked value set there.
    if (!isPlayer) UnlockSkillsByPower();
    // Both stats are meant as fractions below 1; a larger value is logged and still used.
    if (FinalStat(HeroStatId::Resist) >= 1 || FinalStat(HeroStatId::Armor) >= 1) {
        Log::Problem(Format("RESIST OR ARMOR IS GREATER THAN 1! {}\n{}", Name(), heroStats->ToString()));
    }
}

void BaseCharacter::LoadHeroRules(const Json& record) {
    heroClass = At(ConfigManager::heroClassEnums, record["type"].ToInt());
    // Passing the current value as the default means a record without this key leaves the field
    // alone. The same holds for the three lines below.
    ultiIgnoreShield = record.Get("ultiIgnoreShield", ultiIgnoreShield).ToBool();
    alwaysFly = record.Get("alwaysFly", alwaysFly).ToBool();
    meleeVampireRate = record.Get("meleeVampireRate", meleeVampireRate).ToFloat();
    meleeVampireChance = record.Get("meleeVampireChance", meleeVampireChance).ToFloat();
    isTransMelee = record["isTransMelee"].ToBool();
    manaPerMeleeHit = record["manaPerMeleeHit"].ToFloat();
    hitStunTime = record["hitStunTime"].ToFloat();
    meleeRestTime = record["meleeRestTime"].ToFloat();
    shieldHealthToMana = record["shieldHealthToMana"].ToFloat();
    canBlockHeavy = record["canBlockHeavy"].ToBool();
    sonicId = record["sonic"].ToString();
    sonicBlastData = GetSkillData(sonicId);
    heavyAttackData = GetSkillData("Heavy Attack");
}

void BaseCharacter::LoadPlayerProgress() {
    const Json saved = ConfigManager::GetHeroData(Name());
    isTransUnlocked = saved["isTransUnlocked"].ToBool();
    isSonicBlastUnlocked = saved["isSonicBlastUnlocked"].ToBool();
    heroLevel = ConfigManager::GetHeroLevel(Name());
    // Training leaves the skill and shield gates as they were, whatever the player has unlocked.
    if (IsMode(GameType::Training)) return;

    const Json unlocked = saved["unlockSkill"];
    canSkill0 = unlocked[0].ToBool();
    canSkill1 = unlocked[1].ToBool();
    canSkill2 = unlocked[2].ToBool();
    canShield = isSonicBlastUnlocked;
    RefreshSkillLock();
}

void BaseCharacter::LoadEnemyProgress() {
    const bool isGalaxy = IsMode(GameType::Galaxy);
    // Outside Galaxy both unlocks are granted here, though UnlockSkillsByPower may take the
    // transformation back in modes other than Training.
    isTransUnlocked = !isGalaxy || GameManager::SetUp().isGalaxyAwaken;
    isSonicBlastUnlocked = !isGalaxy || GameManager::SetUp().isGalaxySonicBlastUnlocked;

    if (isGalaxy) {
        heroLevel = GameManager::SetUp().aiExpLevel;
    } else if (IsMode(GameType::Story)) {
        const float progress = GameManager::SetUp().stageLevel / ConfigManager::maxStageLevel;
        heroLevel = RoundToInt(progress * ConfigManager::maxHeroLevel);
        // The upgrade level cannot pass the last one of the hero's rank, so heroLevel has to be
        // set first. With hero level 2 and 5 levels per rank the cap is 3 * 5 - 1 = 14.
        GameManager::instance()->setUp.aiUpgradeLevel = Clamp(RoundToInt(progress * ConfigManager::maxUpgradeLevel), 0,
                                                              (heroLevel + 1) * ConfigManager::kLevelsPerRank - 1);
    } else if (const std::shared_ptr<HeroStats>& player = GameManager::SetUp().char0stats) {
        // In the remaining modes the enemy matches the player's hero level and average upgrade
        // level.
        heroLevel = ConfigManager::GetHeroLevel(player->heroId);
        GameManager::instance()->setUp.aiUpgradeLevel = MeanUpgradeLevel(player->heroId);
    }
}

void BaseCharacter::LoadEmblem() {
    if (heroStats->emblemStats) {
        emblemId = heroStats->emblemStats->emblemId;
        emblemLevel = heroStats->emblemStats->emblemLevel;
    }
    GameManager& match = *GameManager::instance();
    std::string& sideEmblem = teamId == 0 ? match.emblemId0 : match.emblemId1;
    // From the second game on, the emblem stored for this side replaces the hero's own, even if it
    // is empty.
    if (match.gameNumber != 0) emblemId = sideEmblem;
    if (emblemId.empty()) return;
    // Saved on the match so that later games on this side start with the same emblem.
    sideEmblem = emblemId;
    AttachEmblem(emblemId);
}

void BaseCharacter::LoadFinalStats() {
    using enum HeroStatId;
    maxHealth = FinalStat(Health);
    // Fills health to the unbuffed maximum; Spawn sets it again once arena buffs and the starting
    // share are known.
    SetHealth(maxHealth);
    maxMana = FinalStat(Mana);
    SetMana(maxMana);
    // The stat is a percentage, so 5 becomes 0.05.
    genHPPerSec = FinalStat(GenHPPerSec) * kPerCent;
    genMPPerSec = FinalStat(GenMPPerSec) * kPerCent;
    baseMeleeDamage = FinalStat(BaseMeleeDamage);
    moveSpeed = NaturalMoveSpeed();
    critRate = FinalStat(CritRate);
    critMult = FinalStat(CritMult);
    powerRating = static_cast<float>(heroStats->powerRating);
}

void BaseCharacter::ArmAttackBoxes() {
    for (const Ref<AttackBox>& box : attackBoxes) {
        box->stunTime = hitStunTime;
        box->damage = baseMeleeDamage;
    }
    // Set after the loop, so the tripled damage stands even if this box is also in the list: 20
    // melee damage gives 60.
    if (abHeavyAttack) abHeavyAttack->damage = baseMeleeDamage * kHeavyDamageFactor;
}

void BaseCharacter::UnlockSkillsByPower() {
    // Recorded before the mode check, so Training and Galaxy get the rating too.
    GameManager::aiPowerRating = heroStats->powerRating;
    if (IsMode(GameType::Training) || IsMode(GameType::Galaxy)) return;
    int skillIndex = 0;
    // The position in this list is the index handed to IsAISkillUnlocked, from 0 for canSkill0 to
    // 4 for isTransUnlocked, so reordering it would change what each rating unlocks.
    for (bool* gate : {&canSkill0, &canSkill1, &canSkill2, &canShield, &isTransUnlocked}) {
        *gate = ConfigManager::IsAISkillUnlocked(skillIndex++, heroStats->powerRating);
    }
}

float BaseCharacter::NaturalMoveSpeed() const {
    return FinalStat(HeroStatId::MoveSpeed) * (IsUnderWater() ? underWaterSpeed : onGroundSpeed);
}

bool BaseCharacter::IsUnderWater() {
    // A match without an EnvironmentManager counts as dry land.
    return EnvironmentManager::instance() && EnvironmentManager::instance()->isUnderWater;
}

float BaseCharacter::FinalStat(HeroStatId stat) const {
    if (!heroStats) Fail("{} has no stats", Name());
    return heroStats->finalStats.at(stat);
}

void BaseCharacter::RefreshPRDiffBonus() {
    // Cleared first, so a fighter that no longer qualifies does not keep an earlier bonus.
    prDiffResistBonus = 0;
    const bool isEligible = IsMode(GameType::Galaxy) && (!ConfigManager::enemyOnlyPRdif || teamId == 1) &&
                            (!ConfigManager::systemBossOnlyPRdif || GameManager::SetUp().isSystemBoss);
    // Only the higher rated fighter gets a bonus; equal ratings give none.
    if (!isEligible || powerRating <= bcEnemy->powerRating) return;

    const float rival = bcEnemy->powerRating;
    // The lead that earns the full bonus. For a rival at 1000, a multiplier of 1.5 and an addition
    // of 100 it is 600, so a rating of 1300 gives a ratio of 0.5. With maxArmorPRdif at 40,
    // GetPRDifBonus then receives 20. Larger leads stop at a ratio of 1.
    const float widestGap = rival * ConfigManager::maxEPRdif_mul + ConfigManager::maxEPRdif_add - rival;
    const float ratio = Clamp01((powerRating - rival) / widestGap);
    prDiffResistBonus =
        ConfigManager::GetPRDifBonus(RoundToInt(ratio * static_cast<float>(ConfigManager::maxArmorPRdif)));
    Log::Info(Format("DIFF POWERRATING -> RESIST BONUS: {} {}", ToText(prDiffResistBonus), Name()));
}

void BaseCharacter::RefreshSkillLock() {
    const Ref<CharController>& controller = GameManager::instance()->charCtrl;
    // Training returns here, so the controller's locks stay as they are.
    if (!isPlayer || IsMode(GameType::Training) || !controller) return;
    for (int slot = 0; slot < kSkillSlots; ++slot) controller->SetSkillUnlock(slot, IsSlotOpen(slot));
    controller->SetSkillUnlock(kShieldLock, canShield);
}
