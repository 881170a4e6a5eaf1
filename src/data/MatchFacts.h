#pragma once

#include <string>

#include "data/GameType.h"

/// What the daily quests need to know of a decided match.
struct MatchFacts {
    GameType mode = GameType::Training;
    std::string playHero;
    std::string fightHero;
    bool won = false;
    /// The player's fighter at the end.
    float health = 0;
    float maxHealth = 1;
};
