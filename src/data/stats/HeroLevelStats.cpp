/*
 * Looks up each upgradable stat's bonus as if the clamped level, times `kLevelsPerRank`, were its
 * upgrade level.
 */
#include "data/stats/HeroLevelStats.h"

#include "data/ConfigManager.h"
#include "data/HeroStats.h"

void HeroLevelStats::CalcStats(int level) {
    heroLevel = Clamp(level, 0, ConfigManager::maxHeroLevel);
    for (const HeroStatId stat : HeroStats::UpgradableHeroStats) {
        addedValues[stat] = ConfigManager::GetUpgradeAmount(EnumName(stat), heroLevel * ConfigManager::kLevelsPerRank);
    }
}
