#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

/// One use of an item, or one effect of a buff, in an arena's log.
struct ArenaLogEntry {
    ArenaLogEntry(DateTime when, std::string actorId, std::string targetId, std::string itemId, int points);
    Json ToDictionary() const;

    DateTime time;
    /// Empty for the effect of a buff.
    std::string actor;
    /// Empty for an item used on oneself, and for a trap.
    std::string target;
    std::string action;
    /// These two follow from the item's record.
    std::string targetType;
    DateTime endTime;
    int damage = 0;
};
