#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/ArenaTypes.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

class HeroStats;

/// A user's standing and line-up in the solo or the team arena.
class ArenaStats {
public:
    using LineUp = std::vector<std::shared_ptr<HeroStats>>;
    /// Both ends are included.
    using Range = std::array<int, 2>;
    static constexpr int kNoReward = -1;

    static ArenaStats FromJson(const Json& jData, ArenaRankType rType, const std::string& userId,
                               const ArenaStats* oldStats = nullptr);
    Json ToDictionary() const;
    Json HeroesToDictionary() const;

    /// The mean over the line-up; 0 when it is empty.
    int GetPowerRating() const;
    std::string GetRankName() const;
    /// A tier's key as the player reads it; a tier without a title keeps its key.
    static std::string TierTitle(const std::string& tier);
    /// A rank name, tier key and level, as the player reads it.
    static std::string ShownRankName(const std::string& rankName);
    int GetPowerDif() const;
    /// The rank in which the season was played that ended with this `reward` code.
    int RankBeforeResult(int result) const { return rank + std::min(result, 2) - 1; }
    /// The tier, and the level within it.
    std::array<int, 2> GetRankIndex() const;
    /// Brings the signed-in user's line-up up to date with the save; any other record is left alone.
    void SyncHeroes();

    static ArenaStats GenRandom(ArenaRankType rType, std::optional<Range> lvlRange = {},
                                std::optional<Range> upgRange = {}, std::optional<Range> strRange = {});
    static LineUp GenRandomHeroStats(ArenaRankType rType, std::optional<Range> lvlRange = {},
                                     std::optional<Range> upgRange = {});
    /// A rival with other heroes at this record's levels, stronger by the share `statOffset`.
    ArenaStats OffsetClone(float statOffset) const;
    static Range GetOffsetRange(int ori, float offset);

    std::string userId;
    ArenaRankType rType = ArenaRankType::solo;
    int rank = 0;
    /// Empty outside an arena.
    std::string arenaId;
    LineUp heroes;
    /// Wins in a row, or losses in a row when negative.
    int streak = 0;
    /// The unpaid result of the last season: 0 promoted, 1 kept, 2 relegated.
    int reward = kNoReward;
    DateTime lastArenaEnded;
};
