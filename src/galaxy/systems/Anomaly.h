#pragma once

#include <string>

#include "galaxy/PlanetAddress.h"

/// What one scan finds.
struct Anomaly {
    /// Counts a scan, sets when the next is allowed, rolls its find and writes all that to the save.
    static Anomaly Scan();

    /// An index into the table of scan rarities.
    int rarity = 0;
    bool isEpic = false;
    std::string heroId;
    std::string itemId;
    int quantity = 0;
    /// For show only.
    int energy = 0;
    PlanetAddress place;
};
