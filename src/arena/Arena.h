#pragma once

#include <string>
#include <vector>

#include "arena/ArenaLogEntry.h"
#include "arena/ArenaMember.h"
#include "arena/ArenaTypes.h"
#include "arena/Record.h"

/// The local copy of one arena: a group of players of one rank who compete through four timed phases.
class Arena : public std::enable_shared_from_this<Arena> {
public:
    static std::string PathOf(ArenaRankType rType, int rank, const std::string& arenaId);
    std::string Path() const { return PathOf(rType, rank, arenaId); }
    std::string MemberPath(const std::string& userId) const { return Path() + "/members/" + userId; }

    ArenaState GetState() const;
    Task<bool> Load(std::string id, ArenaRankType rankType, int aRank);
    Task<bool> Refresh();
    Task<std::vector<ArenaLogEntry>> GenLog() const;
    Task<bool> AddLog(const std::string& action, const std::string& actor, const std::string& target, int damage) const;

    /// None when the user is no member.
    Record<ArenaMember> FindMember(const std::string& userId) const;
    /// Sorts the members by when they were last seen, and makes the local user host when the post falls to it.
    void RefreshOnOffMembers();
    const std::string& GetHostUserId() const { return hostUserId; }
    /// Most points first; whoever reached a score earlier ranks higher.
    void SortMembers(bool sortFakes);

    /// Puts the buffs on the local member and returns the matching update.
    UpdateSet GetDic_AddBuffsToMember(const std::string& userId, const std::vector<std::string>& buffIds) const;
    /// False at once when the member already holds the buff.
    Task<bool> AddBuffToMember(const std::string& userId, const std::string& buffId) const;

    std::string timeId;
    std::string hostUserId;
    ArenaRankType rType = ArenaRankType::solo;
    std::string arenaId;
    int rank = 0;
    /// When each phase begins.
    DateTime prepTime, goingTime, sumTime, endTime;
    ArenaMembers aMembers, fakeMembers, onlineMembers, offlineMembers;
    std::vector<ArenaTrap> traps;
    std::vector<ArenaLogEntry> logs;
    ArenaState currentState = ArenaState::prep;
};
