/*
 * Holds the combat formulas: class advantage, the effect of a power gap, armour, and effective
 * health and damage. Apart from LoadSkillData, which refills the small skill table, the methods
 * only compute from their arguments and shared settings.
 */
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "match/GameManager.h"

namespace {

/// Experience falls off this much faster against a weaker enemy.
constexpr float kWeakEnemyExpSteepness = 10;

/// Any number, squeezed between -1 and 1.
float Saturate(float value) { return value / (std::abs(value) + 1); }

}  // namespace

void ConfigManager::LoadSkillData() {
    CONFIG_SmallSkillData.clear();
    for (const auto& [skillId, entry] : CONFIG_SKILLS["small"].Members())
        CONFIG_SmallSkillData[skillId] = SkillData::FromJson(entry);
}

int ConfigManager::compareClasses(HeroClass class1, HeroClass class2) {
    return compareClasses(IndexOf(heroClassEnums, class1), IndexOf(heroClassEnums, class2));
}

// The classes form a ring in classOrder. The result is 1 when class2 comes right after class1, -1
// when it comes right before, and 0 otherwise; the remainder joins the last class to the first.
int ConfigManager::compareClasses(int class1, int class2) {
    const int first = IndexOf(classOrder, class1);
    const int second = IndexOf(classOrder, class2);
    if (second == (first + 1) % kHeroClassCount) return 1;
    return first == (second + 1) % kHeroClassCount ? -1 : 0;
}

float ConfigManager::ApplyResistOnSpell(float resist, float spell) { return (1 - resist) * (spell + 1); }

// With difRate 0.01, an enemy at 100 and the player at 200, the product is -1 and the result -0.5.
// For experience it is -10, which gives about -0.91.
float ConfigManager::CalcPRD(float difRate, float enemyPR, float myPR, bool forExp) {
    const float rate = forExp && enemyPR < myPR ? kWeakEnemyExpSteepness * difRate : difRate;
    return Saturate(rate * (enemyPR - myPR));
}

float ConfigManager::CalcPRDVal(float baseVal, float prd) { return baseVal + baseVal * prd; }

float ConfigManager::GetArmorFactor(int level) {
    // Whole-number division, so the factor rises once per rank and not with each level.
    return armorInitFactor + armorTensIncr * static_cast<float>(level / kLevelsPerRank);
}

float ConfigManager::GetPRDifBonus(int level) { return Saturate(GetArmorFactor(level) * static_cast<float>(level)); }

float ConfigManager::GetClosestHeight(float currentY) {
    return std::ranges::min(GameManager::heights, {}, [&](float height) { return std::abs(currentY - height); });
}

bool ConfigManager::IsAISkillUnlocked(int skillIndex, int powerRating) {
    return powerRating >= At(aiSkillUnlockPower, skillIndex);
}

// A bonusResist of 1 is neutral: 100 health with upgradeResist 0.5 counts as 200. The formula
// needs upgradeResist below 1 and bonusResist below 2.
float ConfigManager::GetEHP(float baseHP, float upgradeResist, float bonusResist) {
    return baseHP / ((1 - upgradeResist) * (2 - bonusResist));
}

float ConfigManager::GetEDmg(float baseDmg, float upgradeAmp, float bonusAmp) {
    return (upgradeAmp + 1) * baseDmg * bonusAmp;
}
