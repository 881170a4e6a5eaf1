/*
 * Turns a VIP level into its benefits. Level 0 or below takes just the versus rest from the game's
 * settings; level 1 reads entry 0 of the VIP table, and fields absent there keep their defaults.
 */
#include "data/VIPBenefit.h"

#include "data/ConfigManager.h"

VIPBenefit::VIPBenefit(int vipLevel) : level(vipLevel) {
    if (level <= 0) {
        versusLockDur = ConfigManager::CONFIG_Game["versusCooldown"].ToFloat();
        return;
    }
    const Json benefit = ConfigManager::CONFIG_VIP[level - 1]["benefit"];
    dailyGiftReward = benefit.Get("dailyGiftReward", dailyGiftReward).ToFloat();
    versusLockDur = benefit.Get("versusLockDur", versusLockDur).ToFloat();
    galaxyReward = benefit.Get("galaxyReward", galaxyReward).ToFloat();
    versusReward = benefit.Get("versusReward", versusReward).ToFloat();
    limitedBuys = benefit.Get("limitedBuys", limitedBuys).ToInt();
}
