/*
 * Reads the saved buff into a table of rates, which is then looked up per stat.
 */
#include "data/stats/BuffStats.h"

#include "data/ConfigManager.h"

void BuffStats::GetStageBuffStats(GameType gameType) {
    // Cleared before the early return, so no rates from an earlier call survive.
    rates.clear();
    const Json buff = ConfigManager::DATA_GAMESAVE.Get("galaxyMatchBuff");
    if (gameType != GameType::Galaxy || !buff.IsObject()) return;
    for (const auto& [stat, rate] : buff.Members()) rates[ParseEnum<HeroStatId>(stat)] = rate.ToFloat();
}

float BuffStats::GetAddedValue(HeroStatId statId, float oriValue) const {
    // A rate of 0.1 on 200 adds 20; an unnamed stat adds 0.
    return rates.contains(statId) ? rates.at(statId) * oriValue : 0;
}
