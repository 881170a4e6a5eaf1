/*
 * Carries one hero's id together with how often it was played.
 */
#pragma once

#include <string>

struct PlayedHero {
    std::string heroId;
    int timesPlayed = 0;
};
