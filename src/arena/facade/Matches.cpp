/*
 * Finds a rival and books the outcome of the match. FindGame leaves the rival in matchedEnemy,
 * from which GetHeroStats takes the line-up of the other team. EndGame goes by the sign of the
 * result, positive for a win, negative for a loss and 0 for a draw, and sends the new points,
 * time, streak and spent buffs in a single update.
 */
#include "arena/Arena.h"
#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"

namespace {

constexpr int kDrawCost = 1;

std::string MyMemberPath() {
    const ArenaStats& stats = *FirebaseMP::GetCurrentArenaStats();
    return Arena::PathOf(FirebaseMP::selectedRankType, stats.rank, stats.arenaId) + "/members/" +
           FirebaseMP::myUser->userId;
}

// A win and a loss move the same stake, while a draw costs 1 point whatever the ratings: with a
// stake of 25, the change is 25, -25 or -1.
int PointsChange(int result, float enemyPR, float myPR) {
    if (result == 0) return -kDrawCost;
    const float prd = ConfigManager::CalcPRD(FirebaseMP::mmrDifRate, enemyPR, myPR, false);
    const int stake = RoundToInt(ConfigManager::CalcPRDVal(static_cast<float>(FirebaseMP::baseMmrMod), prd));
    return result > 0 ? stake : -stake;
}

// Wins count upwards from 0 and losses downwards. A loss after 3 wins gives min(3, 0) - 1 = -1, a
// further loss gives -2, and a draw leaves the streak alone.
int NextStreak(int streak, int result) {
    if (result == 0) return streak;
    return result > 0 ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
}

bool IsSpentByMatch(const std::string& buffId, bool hasWon) {
    // A negative buff lasts until a win. This test comes first, so it would also decide for the
    // three IDs below if they were in the list.
    if (Contains(ArenaBuff::negativeBuffIds, buffId)) return hasWon;
    return buffId == "hyper" || buffId == "frozen" || buffId == "poison";
}

}  // namespace

Task<Record<User>> FirebaseMP::FindGame(ArenaRankType rType) {
    // Cleared first, so that the last rival isn't taken for the new one while the search runs.
    matchedEnemy = nullptr;
    const Task<Record<User>> search = OnlineClient::Current().FindRival(rType);
    search.Then([](const Record<User>& rival) { matchedEnemy = rival; });
    return search;
}

ArenaStats::LineUp FirebaseMP::GetHeroStats(int teamId) {
    return (teamId == 0 ? myUser : matchedEnemy)->StatsOf(selectedRankType)->heroes;
}

Task<bool> FirebaseMP::EndGame(int result, float enemyPR, float myPR) {
    Log::Info("END GAME " + ToText(result));
    const DateTime now = GetServerTime();
    // A match that finishes at or after the arena's end time changes neither points nor streak.
    if (!myArena || myArena->endTime <= now) return Task<bool>::Done(false);
    try {
        const ArenaMember& me = *GetMyArenaMember();
        ArenaStats& stats = *GetCurrentArenaStats();
        stats.streak = NextStreak(stats.streak, result);
        const std::string member = MyMemberPath();
        const UpdateSet update =
            Json::Object({{member + "/ammr", std::max(me.ammr + PointsChange(result, enemyPR, myPR), 0)},
                          {member + "/time", now.Ticks()},
                          {myUser->RankPath(selectedRankType) + "/streak", stats.streak}});
        for (const auto& [buffId, buff] : me.buffs) {
            // The null goes to the buff's own path, so the update doesn't touch the buffs that are
            // left.
            if (IsSpentByMatch(buffId, result > 0)) update.Set(member + "/buffs/" + buffId, nullptr);
        }
        return OnlineClient::Current().Write(update);
    } catch (const Error& error) {
        Log::Problem(error.what());
        return {};
    }
}

Task<bool> FirebaseMP::AddAmmr(int add) { return OnlineClient::Current().Add(MyMemberPath() + "/ammr", add); }
