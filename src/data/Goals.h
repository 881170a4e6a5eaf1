#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// What the saved records of daily quests and of achievements have in common.
class Goals {
public:
    static constexpr int kFinished = 100;

    /// Gives the record its id and the state of a goal not yet begun.
    static void Begin(const Json& record, const std::string& id);
    /// In per cent, and `kFinished` only at the target, however near it the count is.
    static int Progress(int timesDone, int target);
    static int Target(const Json& record) { return record["vars"]["times"].ToInt(); }
    static bool IsFinished(const Json& record) { return record["progress"].ToInt() >= kFinished; }
    static bool IsClaimed(const Json& record) { return record["isClaimed"].ToBool(); }
    static bool AnyToClaim(const Json& records);
    /// The same records in a new object: those to claim, those under way (furthest first), those not begun, the
    /// claimed.
    static Json SortedForDisplay(const Json& records);

    /// Fills each "{key}" of `text` from `vars`, naming heroes and items, and ends it with a full stop. Each of
    /// `countedNouns`, such as "match(es)", is made singular after a 1; all other such endings become plural.
    static std::string Describe(std::string text, const Json& vars,
                                std::initializer_list<std::string_view> countedNouns);
};
