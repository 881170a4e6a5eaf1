#pragma once

#include <string>

#include "match/MatchSetUp.h"

/// The hand-over of a match between two teams, as the menus give it: the first of each team starts, and a tag-team
/// match hands both whole teams over. An empty map id is the training map.
inline MatchSetUp HandOver(GameType type, const MatchSetUp::HeroStatsList& team0,
                           const MatchSetUp::HeroStatsList& team1, bool isTagTeam = false,
                           const std::string& mapId = "") {
    MatchSetUp setUp{.gameType = type, .mapId = mapId, .isTagTeam = isTagTeam};
    setUp.char0stats = team0.empty() ? nullptr : team0.front();
    setUp.char1stats = team1.empty() ? nullptr : team1.front();
    if (isTagTeam) {
        setUp.tagTeam0HeroStats = team0;
        setUp.tagTeam1HeroStats = team1;
    }
    return setUp;
}
