/*
 * Gives gains and spending one shared list of causes, each with a text name. The values count up
 * from 0 in the order written, so inserting one in the middle renumbers all that follow.
 */
#pragma once

#include "engine/core/Enum.h"

/// Where a currency or an item came from, or what it was spent on.
enum class ItemSource {
    // Being 0, this is what a value-initialised `ItemSource` holds.
    NONE,
    StoreNormal,
    StoreLimited,
    StorePromo,
    ArenaSeason,
    ArenaAP,
    GalaxyNode,
    GalaxyAP,
    ScanAP,
    Versus,
    Cube,
    CubeHeroMax,
    DailyQuest,
    Achievement,
    DailyReward,
    VideoGift,
    ArenaVideo,
    GalaxyVideo,
    VersusVideo,
    GiftCode,
    VIPLevelUp,
    Colony,
    Cheat,
    Comeback,
    GalaxyPreFight,
    StorePromoRefresh,
    StoreLimitedRefresh,
    DailyQuestRefresh,
    VersusRefresh,
    ScanRefresh,
    SkipUpgrade,
    StatUpgrade,
    GalaxyReviveAP,
    ArenaRevive,
    RankUp,
    UseExpFrag
};
// Keep in step with the enumerators above: a renamed or added one must be changed here too.
ENUM_NAMES(ItemSource, NONE, StoreNormal, StoreLimited, StorePromo, ArenaSeason, ArenaAP, GalaxyNode, GalaxyAP, ScanAP,
           Versus, Cube, CubeHeroMax, DailyQuest, Achievement, DailyReward, VideoGift, ArenaVideo, GalaxyVideo,
           VersusVideo, GiftCode, VIPLevelUp, Colony, Cheat, Comeback, GalaxyPreFight, StorePromoRefresh,
           StoreLimitedRefresh, DailyQuestRefresh, VersusRefresh, ScanRefresh, SkipUpgrade, StatUpgrade, GalaxyReviveAP,
           ArenaRevive, RankUp, UseExpFrag);
