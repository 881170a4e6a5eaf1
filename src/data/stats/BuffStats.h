#pragma once

#include "data/GameType.h"
#include "data/HeroStatId.h"

/// The boon or curse of the last stat node entered, as shares of the running values. Empty outside galaxy fights.
struct BuffStats {
    explicit BuffStats(GameType gameType) { GetStageBuffStats(gameType); }

    void GetStageBuffStats(GameType gameType);
    float GetAddedValue(HeroStatId statId, float oriValue) const;

    StatTable rates;
};
