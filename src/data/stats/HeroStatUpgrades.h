#pragma once

#include <map>
#include <string>

#include "data/HeroStatId.h"

/// The upgrade levels of the six upgradable stats, and what they add.
struct HeroStatUpgrades {
    /// Levels are clamped to those that can be bought.
    HeroStatUpgrades(int healthLevel, int manaLevel, int armorLevel, int resistLevel, int meleeLevel, int spellLevel);
    /// The saved levels; all 0 for a hero that the save lacks.
    static HeroStatUpgrades GetPlayerStats(const std::string& heroId);
    static HeroStatUpgrades GetAIStats(int upgradeLevel);

    void CalcStats();
    int GetHighestLevel() const;

    std::map<HeroStatId, int> upgradeLevels;
    StatTable addedValues;
};
