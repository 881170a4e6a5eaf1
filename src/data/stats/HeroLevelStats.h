#pragma once

#include "data/HeroStatId.h"

/// What a hero's level adds to the six upgradable stats: as much as ten upgrade levels a star.
struct HeroLevelStats {
    explicit HeroLevelStats(int level) { CalcStats(level); }

    void CalcStats(int level);

    int heroLevel = 0;
    StatTable addedValues;
};
