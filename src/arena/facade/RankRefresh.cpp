/*
 * Brings the player's rank up to date and takes the player out of arenas. RefreshRank reloads the
 * user, lowers the rank after a long absence and clears the arena if the rank expired or the load
 * gave false. The helpers gather their changes in one update; if it stays empty, a waiting reward
 * is announced instead of a write. FinishArena and ClearRankType drop the shared myArena, which
 * other methods test for null before they use it.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/MPLeaderboard.h"
#include "arena/User.h"
#include "engine/Engine.h"

namespace {

void RaiseHighestRank(ArenaRankType rType, int rank) {
    const auto stat = rType == ArenaRankType::team ? UserStatType::highestTeamRank : UserStatType::highestSoloRank;
    if (UserStats::GetFromMyStats(stat) < rank) UserStats::SaveToMyStats(stat, rank, true);
}

/// Takes a rank for each whole period of absence, and tells whether there was one.
bool Decay(ArenaRankType rType, const UpdateSet& update) {
    ArenaStats& stats = *FirebaseMP::myUser->StatsOf(rType);
    // The default date marks no real end of an arena, and without this check the time since then
    // would count as absence.
    if (stats.lastArenaEnded == DateTime()) return false;
    const DateTime now = FirebaseMP::GetServerTime();
    // Only whole periods count: with arenaExpire at 1440, an absence of 3000 minutes gives 2.08
    // and so 2 periods, and rank 5 drops to 3.
    const int periods = TruncateToInt((now - stats.lastArenaEnded).TotalMinutes() / FirebaseMP::arenaExpire);
    if (periods < 1) return false;

    stats.rank = std::max(stats.rank - periods, 0);
    // The count restarts from now, so the 120 minutes left over in that example are not carried on
    // to the next decay.
    stats.lastArenaEnded = now;
    const std::string record = FirebaseMP::myUser->RankPath(rType);
    update.Set(record + "/rank", stats.rank);
    update.Set(record + "/lastA", now.Ticks());
    MergeUpdate(update, MPLeaderboard::SetScoreToDic("arena" + EnumName(rType), stats.rank));
    RaiseHighestRank(rType, stats.rank);
    return true;
}

void LeaveArena(ArenaRankType rType, const UpdateSet& update) {
    ArenaStats& stats = *FirebaseMP::myUser->StatsOf(rType);
    // Returning without a change leaves the update empty, which lets RefreshRank go on to announce
    // a result.
    if (stats.arenaId.empty()) return;
    stats.arenaId.clear();
    stats.reward = ArenaStats::kNoReward;
    update.Set(FirebaseMP::myUser->RankPath(rType) + "/arenaId", stats.arenaId);
    update.Set(FirebaseMP::myUser->RankPath(rType) + "/reward", stats.reward);
}

bool AnnounceResult(const ArenaStats& stats) {
    // A reward below 0 counts as none waiting.
    if (stats.reward < 0 || !FirebaseMP::OnFinishArena) return false;
    FirebaseMP::OnFinishArena(stats.reward, stats.RankBeforeResult(stats.reward), false);
    return true;
}

}  // namespace

Task<bool> FirebaseMP::RefreshRank(ArenaRankType rType) {
    if (isRefreshingRank) {
        Log::Warning("ERROR: Attempting to refresh rank while already refreshing!");
        return Task<bool>::Done(false);
    }
    isRefreshingRank = true;
    const Task<bool> refresh;
    RefreshLastArenaEnded(rType).Then([rType, refresh](bool isLoaded) {
        // Cleared before the write, so another refresh may start while the write is under way.
        isRefreshingRank = false;
        const UpdateSet update = Json::Object();
        const bool isExpired = Decay(rType, update);
        if (isExpired || !isLoaded) LeaveArena(rType, update);
        // The task gives true only if a result was announced; a refresh that had something to
        // write gives false, whatever comes of the write.
        if (update.Count() == 0) return refresh.Complete(AnnounceResult(*myUser->StatsOf(rType)));
        OnlineClient::Current().Write(update).Then([refresh](bool) { refresh.Complete(false); });
    });
    return refresh;
}

Task<bool> FirebaseMP::RefreshLastArenaEnded(ArenaRankType) { return myUser->Load(myUser->userId); }

bool FirebaseMP::ViolatesSync() {
    if (isSyncingHost) Log::Problem("MYARENA NULL VIOLATION WHILE SYNCING");
    return isSyncingHost;
}

Task<bool> FirebaseMP::FinishArena(const std::string& arenaId, ArenaRankType rType, int) {
    isFinishingArena = true;
    if (!myArena || myArena->arenaId != arenaId) return {};
    Log::Warning(">>>> FINISH ARENA: " + arenaId);
    ViolatesSync();
    myArena = nullptr;
    myUser->StatsOf(rType)->arenaId.clear();
    // Forgotten, so that the first list of the next arena isn't compared with this one's and taken
    // for a change.
    lastMemberList.reset();
    return {};
}

void FirebaseMP::ClearRankType() {
    ViolatesSync();
    isInArena = false;
    myArena = nullptr;
    matchedEnemy = nullptr;
    // The next arena starts with a full delay before its first sync.
    instance()->curSyncHostDelay = syncHostDelay;
}
