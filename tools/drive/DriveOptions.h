#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

/// How a driven game starts.
struct DriveOptions {
    std::string save;     // A document to store first; empty for none.
    std::string dataDir;  // Empty keeps the store in memory.
    uint64_t seed = 1;
    DateTime clock{2026, 1, 1, 12};
    std::string out = "build/shots";  // What $OUT stands for in file names.
};
