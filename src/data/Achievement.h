/*
 * Names each kind of achievement twice, as an enum value for code and as text for tables and saved
 * records.
 */
#pragma once

#include "engine/core/Enum.h"

/// The kinds of achievement. A name is the key of the kind's definition and the start of its records' ids.
enum class Achievement {
    achievementTutorialFinish,
    achievementEmblemsCollector,
    achievementStarBoss,
    achievementLevelUp,
    achievementLevelUpExpert,
    achievementUpgradeHeroEntry,
    achievementUpgradeHeroAdvanced,
    achievementUpgradeHeroExpert,
    achievementSurvival,
    achievementPlayVersus,
    achievementWinVersus,
    achievementCommander,
    achievementRelativeTeam,
    achievementClassCollectAll,
    achievementClassCollect,
    achievementDefeatHero,
    achievementGoldMiner,
    achievementNobodyLikesAds
};
// Holds the same entries in the same order as the enum, so a new kind goes into both. As saved ids
// start with these names, renaming one parts it from the progress stored under the old name.
ENUM_NAMES(Achievement, achievementTutorialFinish, achievementEmblemsCollector, achievementStarBoss, achievementLevelUp,
           achievementLevelUpExpert, achievementUpgradeHeroEntry, achievementUpgradeHeroAdvanced,
           achievementUpgradeHeroExpert, achievementSurvival, achievementPlayVersus, achievementWinVersus,
           achievementCommander, achievementRelativeTeam, achievementClassCollectAll, achievementClassCollect,
           achievementDefeatHero, achievementGoldMiner, achievementNobodyLikesAds);
