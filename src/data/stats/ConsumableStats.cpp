/*
 * Sums the stat boosts of a list of boosters into one table, which is rebuilt from the whole list
 * whenever it changes through `AddConsumable`.
 */
#include "data/stats/ConsumableStats.h"

#include "data/ConfigManager.h"
#include "engine/core/Lists.h"

ConsumableStats::ConsumableStats(std::vector<std::string> consumableIds) : consumables(std::move(consumableIds)) {
    CalcRates();
}

std::optional<ConsumableStats> ConsumableStats::GetPlayerStats() {
    std::vector<std::string> active = ConfigManager::GetActiveBoosters();
    if (active.empty()) return std::nullopt;
    return ConsumableStats(std::move(active));
}

void ConsumableStats::CalcRates() {
    rates.clear();
    for (const std::string& id : consumables) {
        const Json boost = ConfigManager::mergedInventoryConfig[id].Get("statBoost", Json::Object());
        // Boosters that name the same stat add up: 0.1 and 0.05 give 0.15.
        for (const auto& [stat, rate] : boost.Members()) rates[ParseEnum<HeroStatId>(stat)] += rate.ToFloat();
    }
}

void ConsumableStats::AddConsumable(const std::string& consumableId) {
    // An id already listed is not added twice; the constructor takes its list as given.
    if (!Contains(consumables, consumableId)) consumables.push_back(consumableId);
    CalcRates();
}
