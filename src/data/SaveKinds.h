#pragma once

#include <string_view>

/// What a value of the save holds. The default save (Configs/GameSave.json) gives every value's shape by example, but
/// a whole number there may stand for a fraction or for a date kept as ticks.
enum class SaveKind {
    Flag,
    Int,
    Fraction,
    Ticks,
    Text,
    /// Present, of whatever shape the default gives it.
    Held,
};

struct SaveValue {
    /// From the top of the save; a `*` stands for any one key and `[*]` for any element.
    std::string_view path;
    SaveKind kind;
};

/// The values that the game reads as these kinds with no check of its own. The default save must hold each of them as
/// its kind, and the repair of a stored save reads fractions and ticks by it.
inline constexpr SaveValue kSaveKinds[] = {
    {"timePlayed", SaveKind::Fraction},
    {"accountExp", SaveKind::Fraction},
    {"currentEnemyHealth", SaveKind::Fraction},
    {"controlGap", SaveKind::Fraction},
    {"teamHealth[*]", SaveKind::Fraction},
    {"bosses.*.exp", SaveKind::Fraction},
    {"bosses.*.stamina", SaveKind::Fraction},
    {"bosses.*.arena.health", SaveKind::Fraction},
    {"bosses.*.arena.healthSolo", SaveKind::Fraction},
    {"bosses.*.arena.healthTeam", SaveKind::Fraction},

    {"firstLaunch", SaveKind::Ticks},
    {"lastAppLaunch", SaveKind::Ticks},
    {"lastLogin", SaveKind::Ticks},
    {"lastGameRunningTime", SaveKind::Ticks},
    {"lastSaveTime", SaveKind::Ticks},
    {"TX_nextScan", SaveKind::Ticks},
    {"dailyRefresh", SaveKind::Ticks},
    {"limitedShopRefresh", SaveKind::Ticks},
    {"dailyQuestRandomTime", SaveKind::Ticks},
    {"versusCooldownFixed", SaveKind::Ticks},
    {"bosses.*.arena.countdownSolo", SaveKind::Ticks},
    {"bosses.*.arena.countdownTeam", SaveKind::Ticks},

    {"boughtDiamonds", SaveKind::Int},
    {"wins", SaveKind::Int},
    {"losses", SaveKind::Int},
    {"lossesGalaxy", SaveKind::Int},
    {"versusPlays", SaveKind::Int},
    {"versusWins", SaveKind::Int},
    {"versusScore", SaveKind::Int},
    {"surveysLeft", SaveKind::Int},
    {"day", SaveKind::Int},
    {"videoGiftStage", SaveKind::Int},
    {"TX_scannedRarity", SaveKind::Int},
    {"TX_scansToday", SaveKind::Int},
    {"TX_epicsToday", SaveKind::Int},
    {"refreshed.dailyQuest", SaveKind::Int},
    {"refreshed.promo", SaveKind::Int},
    {"refreshed.versus", SaveKind::Int},
    {"dailyReward.indexRound", SaveKind::Int},
    {"dailyReward.dayAmount", SaveKind::Int},
    {"dailyReward.day", SaveKind::Int},
    {"dailyReward.month", SaveKind::Int},
    {"bosses.*.level", SaveKind::Int},
    {"bosses.*.timesPlayed", SaveKind::Int},
    {"bosses.*.fightsAgainst", SaveKind::Int},
    {"bosses.*.defeatedTimes", SaveKind::Int},
    {"bosses.*.winsAgainst.Galaxy", SaveKind::Int},
    {"galaxy.*.conquers", SaveKind::Int},
    {"galaxy.*.planets.*.bossKills", SaveKind::Int},

    {"pushNotification", SaveKind::Flag},
    {"promoSeen", SaveKind::Flag},
    {"currentNodeDefeated", SaveKind::Flag},
    {"doneTutorial", SaveKind::Flag},
    {"doneTutorialGUI", SaveKind::Flag},
    {"droppedEmblem", SaveKind::Flag},
    {"compensated_20171225_2", SaveKind::Flag},
    {"compensatedHero_20171227", SaveKind::Flag},
    {"tutorial.Level1.isDone", SaveKind::Flag},
    {"bosses.*.unlocked", SaveKind::Flag},
    {"bosses.*.isTransUnlocked", SaveKind::Flag},
    {"bosses.*.isSonicBlastUnlocked", SaveKind::Flag},
    {"galaxy.*.isUnlocked", SaveKind::Flag},
    {"galaxy.*.isBossWeakened", SaveKind::Flag},
    {"galaxy.*.finalBossKilled", SaveKind::Flag},
    {"galaxy.*.isClaimed", SaveKind::Flag},
    {"galaxy.*.planets.*.isUnlocked", SaveKind::Flag},
    {"galaxy.*.planets.*.isConquered", SaveKind::Flag},

    {"startVersion", SaveKind::Text},
    {"character", SaveKind::Text},
    {"currentStarSystem", SaveKind::Text},
    {"currentPlanet", SaveKind::Text},
    {"currentNodeGID", SaveKind::Text},
    {"justUnlockedPlanet", SaveKind::Text},
    {"justCompletedPlanet", SaveKind::Text},
    {"TX_location", SaveKind::Text},
    {"TX_scannedEnemy", SaveKind::Text},
    {"systemBossDebuffed", SaveKind::Text},
    {"systemBossWeakened", SaveKind::Text},
    {"furthestPlanetNodeReached", SaveKind::Text},
    {"nameAccount", SaveKind::Text},
    {"loginMethod", SaveKind::Text},
    {"onlineId", SaveKind::Text},
    {"bosses.*.emblem", SaveKind::Text},

    {"titles", SaveKind::Held},
    {"openedScreens", SaveKind::Held},
    {"events", SaveKind::Held},
    {"iapPopUp", SaveKind::Held},
    {"videoReward", SaveKind::Held},
    {"newHeroUnlock", SaveKind::Held},
    {"TX_scannedItem", SaveKind::Held},
    {"tutorialGUI", SaveKind::Held},
    {"IAP.packs", SaveKind::Held},
};
