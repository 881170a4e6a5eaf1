#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/HeroStatId.h"

/// The boosters of a galaxy fight. Each adds its bare rate, whatever the stat's running value.
struct ConsumableStats {
    explicit ConsumableStats(std::vector<std::string> consumableIds = {});
    /// The active boosters; none when there are none.
    static std::optional<ConsumableStats> GetPlayerStats();

    void CalcRates();
    void AddConsumable(const std::string& consumableId);
    float GetAddedValue(HeroStatId statId, float /*oriValue*/) const { return rates.at(statId); }

    std::vector<std::string> consumables;
    /// Holds only the stats that some booster names.
    StatTable rates;
};
