#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

/// The effect of an arena item on a member, limited by time, by uses, or both.
struct ArenaBuff {
    static constexpr std::array<std::string_view, 3> positiveBuffIds{"hyper", "spirit", "cloak"};
    static constexpr std::array<std::string_view, 3> negativeBuffIds{"weak", "bhole", "zhour"};

    ArenaBuff() = default;
    ArenaBuff(DateTime end, int times) : endTime(end), timesLeft(times) {}
    explicit ArenaBuff(const Json& jData) { FromJson(jData); }
    /// The buff of an item that is used now.
    static ArenaBuff CreateBuff(std::string_view buffId);

    ArenaBuff& FromJson(const Json& jData);
    Json ToDictionary() const;
    TimeSpan TimeLeft() const;
    /// Of the item's whole duration; 0 for an item that has none.
    float ShareLeft(std::string_view buffId) const;
    bool HasRunOut(DateTime now) const { return endTime < now && timesLeft <= 0; }

    /// Ticks 0 when there is no time limit.
    DateTime endTime;
    /// -1 when uses are not counted.
    int timesLeft = -1;
};

/// Buffs by item id, in the order in which they were gained.
using ArenaBuffs = std::vector<std::pair<std::string, ArenaBuff>>;

/// Buffs that wait on a place of the member list.
struct ArenaTrap {
    std::string ownerId;
    ArenaBuffs buffs;
};
