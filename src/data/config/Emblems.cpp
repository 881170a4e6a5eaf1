/*
 * Adds emblems to the save, pays for duplicates and answers questions about emblem stats and
 * counts.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

// Returns the gold owed for a duplicate, or 0 when the emblem is new or better. With emblemDupGold
// 100, a useless level 3 emblem gives 300. The gold is only returned, not added here.
int ConfigManager::AddEmblem(const std::string& emblemId, int level) {
    const Json owned = DATA_GAMESAVE["equipped"]["emblems"];
    // The cap means that an emblem already at maxEmblemLevel cannot be improved by a higher level.
    const bool improves = !owned.ContainsKey(emblemId) || owned[emblemId].ToInt() < std::min(level, maxEmblemLevel);
    if (improves) owned.Set(emblemId, level);
    UpdateAchievement(Achievement::achievementEmblemsCollector);
    AnalyticManager::ReportEventParam(level == 1 ? "EmblemCollect" : "EmblemUpgrade",
                                      {"EmblemID", emblemId, "EmblemLevel", ToText(level)});
    return improves ? 0 : CONFIG_Game["emblemDupGold"].ToInt() * level;
}

std::string ConfigManager::GetRandomEmblemId() { return Random::Game().Pick(CONFIG_Equips["emblem"].Keys()); }

std::vector<std::pair<std::string, int>> ConfigManager::GetEmblemStats(const std::string& emblemId) {
    std::vector<std::pair<std::string, int>> stats = JsonItemListToDict(CONFIG_Equips["emblem"][emblemId]["stats"]);
    std::erase_if(stats, [](const auto& stat) { return stat.second <= 0; });
    return stats;
}

int ConfigManager::GetTotalUnlockedEmblems() {
    // Without a loaded save the count is -1, which differs from owning none.
    if (!DATA_GAMESAVE.IsObject()) return -1;
    return CountIf(DATA_GAMESAVE["equipped"]["emblems"].Values(), [](const Json& level) { return level.ToInt() > 0; });
}
