/*
 * Keeps an upgrade level for each of six stats and the value that each level adds. The levels come
 * from the save for the player's heroes, or are one number for all six otherwise. Both factories
 * go through the constructor, which clamps the levels before it works out the values.
 */
#include "data/stats/HeroStatUpgrades.h"

#include "data/ConfigManager.h"

using enum HeroStatId;

HeroStatUpgrades::HeroStatUpgrades(int healthLevel, int manaLevel, int armorLevel, int resistLevel, int meleeLevel,
                                   int spellLevel)
    : upgradeLevels{{Health, healthLevel}, {Mana, manaLevel},   {Armor, armorLevel},
                    {Resist, resistLevel}, {Melee, meleeLevel}, {Spell, spellLevel}} {
    // The reference makes the clamp change the stored levels, which `CalcStats` then reads.
    for (auto& [stat, level] : upgradeLevels) level = Clamp(level, 0, ConfigManager::maxUpgradeLevel);
    CalcStats();
}

HeroStatUpgrades HeroStatUpgrades::GetPlayerStats(const std::string& heroId) {
    // A hero without an entry in the save counts as having no upgrades.
    if (!ConfigManager::DATA_GAMESAVE["bosses"].ContainsKey(heroId)) return GetAIStats(0);
    const auto saved = [&](HeroStatId stat) { return ConfigManager::GetUpgradeLevel(heroId, EnumName(stat)); };
    return {saved(Health), saved(Mana), saved(Armor), saved(Resist), saved(Melee), saved(Spell)};
}

HeroStatUpgrades HeroStatUpgrades::GetAIStats(int upgradeLevel) {
    return {upgradeLevel, upgradeLevel, upgradeLevel, upgradeLevel, upgradeLevel, upgradeLevel};
}

void HeroStatUpgrades::CalcStats() {
    addedValues.clear();
    for (const auto& [stat, level] : upgradeLevels)
        addedValues[stat] = ConfigManager::GetUpgradeAmount(EnumName(stat), level);
}

int HeroStatUpgrades::GetHighestLevel() const {
    int highest = 0;
    for (const auto& [stat, level] : upgradeLevels) highest = std::max(highest, level);
    return highest;
}
