#pragma once

#include <string>

#include "match/MatchSetUp.h"

/// The hand-over of a match between two teams, as the menus give it: the first of each team starts, and a tag-team
/// match hands both whole teams over. An empty map id is the training map.
inline MatchSetUp HandOver(GameType type, const MatchSetUp::HeroStatsList& team0,
                           const MatchSetUp::HeroStatsList& team1, bool isTagTeam = false,
                           const std::string& mapId = "") {
    MatchSetUp setUp{.gameType = type, .mapId = mapId};
    setUp.HandOverTeams(isTagTeam, team0, team1);
    return setUp;
}
