#pragma once

#include "engine/core/Enum.h"

/// The deeds that earn account experience. The names are the keys of the game table's `accountExp`.
enum class AccountExpType {
    rankUpHero,
    doneDailyQuest,
    doneAchievement,
    donePlanet,
    winGalaxy,
    winVersus,
    upgradeStat,
    upgradeEmblem,
    upgradeGlyph
};
ENUM_NAMES(AccountExpType, rankUpHero, doneDailyQuest, doneAchievement, donePlanet, winGalaxy, winVersus, upgradeStat,
           upgradeEmblem, upgradeGlyph);
