#pragma once

#include <string>

/// One rank of the arena ladder; each tier of the table has three.
struct MPRankConfig {
    std::string name;
    int powerDif = 0;
    /// How many members are promoted, and how many more keep their rank.
    int promotion = 0;
    int retention = 0;
    int reviveCost = 0;
    /// The length of a season in minutes.
    float duration = 0;
};
