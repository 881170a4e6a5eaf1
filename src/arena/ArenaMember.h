#pragma once

#include <string>

#include "arena/ArenaBuff.h"
#include "arena/OnlineClient.h"

class Arena;

/// One competitor of an arena, real or simulated.
class ArenaMember {
public:
    ArenaMember(std::string id, int points, DateTime updated, DateTime seen, std::string shownName, std::string avatar);
    ArenaMember(const std::string& id, const Json& uData) { FromJson(id, uData); }

    ArenaMember& FromJson(const std::string& uId, const Json& uData);
    /// Whether it is held, run out or not.
    bool HasBuff(std::string_view buffId) const;
    /// Replaces a buff of the same id.
    void SetBuff(const std::string& buffId, ArenaBuff buff);
    /// Works out the three fields that derive from `buffs`.
    void SplitBuffs();
    /// Retires the buffs that have run out, takes the points that they cost, and returns the matching update.
    UpdateSet ValidateBuffs(const Arena& myArena);

    std::string name;
    std::string avaId;
    std::string userId;
    /// Arena points, never below 0.
    int ammr = 0;
    DateTime lastUpdate;
    DateTime lastOnline;
    ArenaBuffs buffs;
    ArenaBuffs positiveBuffs;
    ArenaBuffs negativeBuffs;
    bool hasProtection = false;
};
