#pragma once

#include <optional>
#include <string>

#include "data/HeroStatId.h"

/// A worn emblem, which raises each stat by a share of its running value. The level does not change the rates.
struct EmblemStats {
    EmblemStats(std::string id, int level);
    /// The emblem that the player's hero wears, if any.
    static std::optional<EmblemStats> GetPlayerStats(const std::string& heroId);

    void CalcRates();
    float GetAddedValue(HeroStatId statId, float oriValue) const { return rates.at(statId) * oriValue; }

    std::string emblemId;
    int emblemLevel = 0;
    /// Holds every stat.
    StatTable rates;
};
