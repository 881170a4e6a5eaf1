/*
 * Builds a log entry, deriving its target type and end time from the item's configuration, and
 * writes it as JSON.
 */
#include "arena/ArenaLogEntry.h"

#include "arena/FirebaseMP.h"

ArenaLogEntry::ArenaLogEntry(DateTime when, std::string actorId, std::string targetId, std::string itemId, int points)
    : time(when), actor(std::move(actorId)), target(std::move(targetId)), action(std::move(itemId)), damage(points) {
    if (action.empty()) return;
    const Json item = FirebaseMP::arenaItemConfig[action];
    targetType = item["target"].ToString();
    const float minutes = item["duration"].ToFloat();
    // Without a duration the end time stays at ticks 0.
    if (minutes > 0) endTime = time.AddMinutes(minutes * FirebaseMP::buffTimeMult);
}

Json ArenaLogEntry::ToDictionary() const {
    // The two derived fields are left out; the constructor works them out from the action.
    return Json::Object(
        {{"time", time.Ticks()}, {"actor", actor}, {"target", target}, {"action", action}, {"damage", damage}});
}
