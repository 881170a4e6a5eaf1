/*
 * Locks a hero for a VIP-dependent time and keeps the end of each lock in an optional map, stored
 * in the save as ticks. With the feature switched off, nothing is added, saved or loaded.
 */
#include "arena/FirebaseMP.h"
#include "data/BufferManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"

void ConfigManager::AddVersusCooldown(const std::string& heroId) {
    if (!BufferManager::useVersusCooldown) return;
    if (!versusCooldown) versusCooldown.emplace();
    (*versusCooldown)[heroId] = FirebaseMP::GetServerTime().AddMinutes(myVIPBenefit.versusLockDur);
    SaveVersusCooldown(true);
}

void ConfigManager::SaveVersusCooldown(bool save) {
    if (!BufferManager::useVersusCooldown) return;
    // With no locks left, the key is removed instead of storing an empty object.
    if (versusCooldown && !versusCooldown->empty()) {
        const Json locks = Json::Object();
        for (const auto& [heroId, end] : *versusCooldown) locks.Set(heroId, end.Ticks());
        DATA_GAMESAVE.Set("versusCooldown", locks);
    } else {
        RemoveIfPresent(DATA_GAMESAVE, "versusCooldown");
    }
    if (save) SaveGame();
}

void ConfigManager::LoadVersusCooldown() {
    const Json locks = DATA_GAMESAVE.Get("versusCooldown", Json::Object());
    // Locks already in memory win over the saved ones, so a second load changes nothing.
    if (!BufferManager::useVersusCooldown || versusCooldown || locks.Count() == 0) return;
    versusCooldown.emplace();
    for (const auto& [heroId, ticks] : locks.Members()) {
        const DateTime end(ticks.ToLong());
        if (end > FirebaseMP::GetServerTime()) (*versusCooldown)[heroId] = end;
    }
}

TimeSpan ConfigManager::GetVersusCooldown(const std::string& heroId) {
    if (!versusCooldown || !versusCooldown->contains(heroId)) return {};
    const TimeSpan left = versusCooldown->at(heroId) - FirebaseMP::GetServerTime();
    if (left > TimeSpan{}) return left;
    // Expired locks leave memory when asked about; the saved copy goes at the next
    // SaveVersusCooldown.
    versusCooldown->erase(heroId);
    return {};
}
