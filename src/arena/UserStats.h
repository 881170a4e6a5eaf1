#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/PlayedHero.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"

enum class UserStatType {
    userExp,
    vipLevel,
    heroesUnlocked,
    totalPower,
    galaxyMatches,
    galaxyWins,
    versusMatches,
    versusWins,
    versusMaxStreak,
    soloMatches,
    soloWins,
    teamMatches,
    teamWins,
    dailyQuestsDone,
    highestSoloRank,
    highestTeamRank
};
ENUM_NAMES(UserStatType, userExp, vipLevel, heroesUnlocked, totalPower, galaxyMatches, galaxyWins, versusMatches,
           versusWins, versusMaxStreak, soloMatches, soloWins, teamMatches, teamWins, dailyQuestsDone, highestSoloRank,
           highestTeamRank);

/// A user's counters and most played heroes. The player's own live in the save first; the class-wide operations keep
/// `myStats` in step with it, and with `upload` also write them online when somebody is signed in.
class UserStats {
public:
    /// Null until the facade has read its configuration.
    static inline std::shared_ptr<UserStats> myStats;

    static Task<bool> AddToMyStats(UserStatType usType, int val, bool upload);
    static Task<bool> SaveToMyStats(UserStatType usType, int val, bool upload);
    static int GetFromMyStats(UserStatType usType);
    static void SaveMyMostPlayedToLocal();
    static Task<bool> SaveMyMostPlayed(bool upload);
    static void MostPlayedToMyStats();
    /// Refreshes the derived counters in the save, and reads them all from it.
    static std::shared_ptr<UserStats> CalculateLocal();
    static Task<bool> SyncMyStats();

    /// Every counter at 0.
    UserStats();
    /// Holds only the counters that `jData` has; a key that names none is passed over.
    static std::shared_ptr<UserStats> FromJson(const Json& jData);
    static std::vector<PlayedHero> MostPlayedJsonToList(const Json& jData);
    /// `path` is put before each key.
    Json ToDictionary(const std::string& path) const;
    Json GetMostPlayedDic(const std::string& path) const;

    std::optional<std::vector<PlayedHero>> mostPlayedHeroes;
    std::map<UserStatType, int> dicStats;
};
