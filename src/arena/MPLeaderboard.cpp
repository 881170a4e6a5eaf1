/*
 * Reports the player's scores to the online boards. With a user signed in, scores gather in one
 * pending multi-path update, which a commit sends as a single write; otherwise they go to the
 * save's `leaderboardCache`. `RefreshMyStats` works several scores out of the save, queues them
 * without committing, and then commits them together.
 */
#include "arena/MPLeaderboard.h"

#include "arena/FirebaseMP.h"
#include "arena/User.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"

Task<bool> MPLeaderboard::SetScore(LeaderboardType lbType, int score, bool commit) {
    if (!FirebaseMP::myUser) {
        GetOrAddObject(ConfigManager::DATA_GAMESAVE, "leaderboardCache").Set(EnumName(lbType), score);
        return {};
    }
    if (!dicSetScore) dicSetScore = Json::Object();
    // A newer score for the same board has the same paths and replaces the waiting one: versus 10
    // followed by 12 sends only 12.
    MergeUpdate(*dicSetScore, SetScoreToDic(EnumName(lbType), score));
    if (commit) CommitSetScore();
    return {};
}

UpdateSet MPLeaderboard::SetScoreToDic(const std::string& lbTypeName, int score) {
    // Needs a signed-in user, since using an absent `myUser` throws. A versus score of 50 for user
    // u1 sets "/leaderboard/versus/u1/val" to 50, with the time beside it under "upd".
    const std::string entry = Format("/leaderboard/{}/{}", lbTypeName, FirebaseMP::myUser->userId);
    return Json::Object({{entry + "/val", score}, {entry + "/upd", FirebaseMP::GetServerTime().Ticks()}});
}

Task<bool> MPLeaderboard::CommitSetScore() {
    if (!dicSetScore) return Task<bool>::Done(false);
    // The exchange empties the pending update as it is handed over, so the next score starts a new
    // batch and nothing is sent twice.
    return OnlineClient::Current().Write(*std::exchange(dicSetScore, std::nullopt));
}

Task<bool> MPLeaderboard::RefreshMyStats() {
    const Json save = ConfigManager::DATA_GAMESAVE;
    if (save.Get("lbStatsRefreshed", "").ToString() == refreshStatsReq) return Task<bool>::Done(false);

    if (save.ContainsKey("versusScore")) SetScore(LeaderboardType::versus, save["versusScore"].ToInt(), false);
    if (save["galaxy"].Count() > 0) {
        // This one planet decides for the whole save which way the defeated enemies are counted.
        const Json firstPlanet = save["galaxy"].Get("TERRA").Get("planets").Get("TERRA II");
        const bool hasLastingLists = firstPlanet.ContainsKey("everDefeatedEnemies");
        SetScore(LeaderboardType::galaxy, ConfigManager::GetDefeatedEnemies(hasLastingLists), false);
    }
    SetScore(LeaderboardType::accpower, ConfigManager::GetAccountPower(), false);
    const int experience = ConfigManager::CalcAccExp();
    save["userStats"].Set("userExp", experience);
    // The board holds whole levels, so the fraction is dropped: 7.9 is reported as 7.
    SetScore(LeaderboardType::acclevel, TruncateToInt(ConfigManager::GetAccountLevel(experience)), false);

    const Task<bool> commit = CommitSetScore();
    save.Set("lbStatsRefreshed", refreshStatsReq);
    return commit;
}

Task<Record<MPLeaderboard>> MPLeaderboard::Load(LeaderboardType lbType) {
    return OnlineClient::Current().LoadLeaderboard(lbType);
}
