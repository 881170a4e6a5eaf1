#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arena/OnlineClient.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

enum class LeaderboardType { arenasolo, arenateam, versus, galaxy, acclevel, accpower };
ENUM_NAMES(LeaderboardType, arenasolo, arenateam, versus, galaxy, acclevel, accpower);

struct MPLeaderboardEntry {
    std::string userId;
    int score = 0;
    /// The place on the board, from 1; 0 or less when unplaced.
    int index = 0;
    DateTime lastUpdate;
};

/// One online leaderboard, and the reporting of the player's scores. With nobody signed in they wait in the save.
class MPLeaderboard {
public:
    static constexpr int topCount = 100;
    /// A new tag makes every save report its scores once more.
    static constexpr const char* refreshStatsReq = "RELEASE5";
    /// The scores that wait for the next commit.
    static inline std::optional<UpdateSet> dicSetScore;

    explicit MPLeaderboard(LeaderboardType type) : lbType(type) {}

    static Task<bool> SetScore(LeaderboardType lbType, int score, bool commit);
    static UpdateSet SetScoreToDic(const std::string& lbTypeName, int score);
    static Task<bool> CommitSetScore();
    /// Reports, once for each tag, the scores that can be worked out from the save.
    static Task<bool> RefreshMyStats();
    static Task<Record<MPLeaderboard>> Load(LeaderboardType lbType);

    LeaderboardType lbType;
    /// Best first.
    std::vector<MPLeaderboardEntry> top;
    std::optional<MPLeaderboardEntry> myEntry;
};
