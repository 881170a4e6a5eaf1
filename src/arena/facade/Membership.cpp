/*
 * Fetches the members of the player's arena, split into zones. A player without an arena, or the
 * host of a going arena that is short of members, first goes through JoinAndLoad; the others go
 * straight to LoadZones. The steps share one MemberFetch, which completes with nullopt when there
 * is nothing to show. Until then isGettingAMems is true, which keeps RelayUpdate from calling its
 * listener.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "engine/Engine.h"

namespace {

bool IsHostOfShortArena(const std::string& arenaId) {
    const Record<Arena> arena = FirebaseMP::myArena;
    // The local arena must be the one asked for and have members loaded before its size counts. An
    // empty list doesn't make it short.
    return arena && arena->arenaId == arenaId && !arena->aMembers.empty() &&
           Count(arena->aMembers) < FirebaseMP::maxUsersPerArena && arena->GetState() == ArenaState::going &&
           FirebaseMP::isHost();
}

/// Runs one step of a member fetch, which ends with nothing to show if the step fails.
void Attempt(const Task<std::optional<FirebaseMP::Zones>>& fetch, const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        Log::Problem(error.what());
        fetch.Complete(std::nullopt);
    }
}

}  // namespace

FirebaseMP::MemberFetch FirebaseMP::GetArenaMembers(ArenaRankType rType) {
    const std::string arenaId = myUser->StatsOf(rType)->arenaId;
    const MemberFetch fetch;
    isGettingAMems = true;
    fetch.Then([](const auto&) { isGettingAMems = false; });
    // Capturing by reference works here because Attempt runs the step before it returns. The
    // callbacks that run later capture by value.
    Attempt(fetch, [&] {
        // The second argument is true for a host who fills up an arena and false for a player who
        // has none.
        if (arenaId.empty() || IsHostOfShortArena(arenaId)) return JoinAndLoad(rType, !arenaId.empty(), fetch);
        if (isSyncingHost) return fetch.Complete(std::nullopt);
        LoadZones(rType, !myArena, fetch);
    });
    return fetch;
}

void FirebaseMP::JoinAndLoad(ArenaRankType rType, bool isPrepFill, const MemberFetch& fetch) {
    Log::Info("MATCHING... ");
    matchStartTime = Time::Now();
    arenaMembers.clear();
    FillArena2(rType, isPrepFill).Then([rType, fetch](bool isFilled) {
        if (!isFilled || ViolatesSync()) return fetch.Complete(std::nullopt);
        // The callback needs an Attempt of its own, since the one in GetArenaMembers may have
        // returned long before.
        Attempt(fetch, [&] { LoadZones(rType, false, fetch); });
    });
}

void FirebaseMP::LoadZones(ArenaRankType rType, bool syncsFirst, const MemberFetch& fetch) {
    if (!myArena) myArena = std::make_shared<Arena>();
    const ArenaStats& stats = *myUser->StatsOf(rType);
    myArena->Load(stats.arenaId, rType, stats.rank).Then([rType, syncsFirst, fetch](bool isLoaded) {
        Attempt(fetch, [&] {
            if (!isLoaded || !myArena) return fetch.Complete(std::nullopt);
            if (syncsFirst) SyncHost();
            // The order matters: after a first sync or with an empty list, CheckMemberListChange
            // is not reached, so lastMemberList stays as it was.
            if (syncsFirst || myArena->aMembers.empty() || CheckMemberListChange()) return fetch.Complete(std::nullopt);
            fetch.Complete(SplitZones(myArena->aMembers, myArena->goingTime, rType));
        });
    });
}

bool FirebaseMP::CheckMemberListChange() {
    const auto isSameUser = [](const auto& a, const auto& b) { return a->userId == b->userId; };
    // IDs are compared in order, so two members who trade places count as a change. With no
    // earlier list there is nothing to compare, and the list counts as unchanged.
    const bool hasChanged = lastMemberList && !std::ranges::equal(*lastMemberList, myArena->aMembers, isSameUser);
    if (hasChanged) {
        OnMemberListChanged();
        Log::Warning(">> MEMBERLIST CHANGED!");
    }
    lastMemberList = myArena->aMembers;
    Log::Warning(">> SET LAST MEMBER LIST after CHECK");
    return hasChanged;
}
