/*
 * Turns hero stats into a single power rating, as a weighted sum divided by the number of weighted
 * stats. GetPowerRatingFromStats starts from finished stats, while GetPowerRatingOmni first works
 * the stats out from upgrade and hero levels. Both share the statWeight table. The account's power
 * is the sum over its unlocked heroes.
 */
#include "arena/MPLeaderboard.h"
#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"

using enum HeroStatId;

namespace {

float WeightCount() { return static_cast<float>(ConfigManager::statWeight().size()); }

}  // namespace

const StatTable& ConfigManager::statWeight() {
    // One point of armor or resist counts as much as 1500 points of health.
    static const StatTable kWeights{{Health, 1}, {Mana, 1}, {Armor, 1500}, {Resist, 1500}, {Melee, 100}, {Spell, 100}};
    return kWeights;
}

int ConfigManager::GetPowerRatingFromStats(const std::string& /*heroId*/, const StatTable& stats) {
    float sum = 0;
    for (const auto& [stat, weight] : statWeight()) {
        // A missing stat adds nothing, but the divisor remains 6. Health 1200 and melee 60 alone
        // give (1200 + 6000) / 6 = 1200.
        if (stats.contains(stat)) sum += stats.at(stat) * weight;
    }
    return RoundToInt(sum / WeightCount());
}

// Rounds on its own, so small gains do not add up: 1 mana gives 0, though 6 mana give 1.
int ConfigManager::GetAddedPowerRating(const std::string& statId, float amount) {
    return GetPowerRatingFromStats("", {{ParseEnum<HeroStatId>(statId), amount}});
}

float ConfigManager::GetTotalUpgradeAmountOmni(const std::string& heroId, const std::string& statId, int level,
                                               int heroLevel) {
    const HeroStatId stat = ParseEnum<HeroStatId>(statId);
    // Only the absolute stats start from the hero's base; the others start from zero.
    float total = Contains(HeroStats::absoluteStats, stat) ? GetBaseStat(heroId, stat) : 0;
    total += GetUpgradeAmount(statId, level);
    // Hero levels count as kLevelsPerRank upgrade levels each, but do not raise armor or resist.
    if (stat != Armor && stat != Resist) total += GetUpgradeAmount(statId, heroLevel * kLevelsPerRank);
    return total * GetHeroStatBonus(heroId, stat);
}

int ConfigManager::GetPowerRatingOmni(const std::string& cId, int hLevel, int health, int mana, int armor, int resist,
                                      int melee, int spell) {
    if (cId.empty()) return 0;
    // Each stat in statWeight needs a level here, or at() throws.
    const std::map<HeroStatId, int> levels{{Health, health}, {Mana, mana},   {Armor, armor},
                                           {Resist, resist}, {Melee, melee}, {Spell, spell}};
    float sum = 0;
    for (const auto& [stat, weight] : statWeight())
        sum += GetTotalUpgradeAmountOmni(cId, EnumName(stat), levels.at(stat), hLevel) * weight;
    // The added constant comes before the cut to a whole number, so it decides which fractions
    // move up.
    return TruncateToInt(powerRatingStatRate * sum / WeightCount() + ROUNDUP_POWERRATING_ADD);
}

// Uses one upgrade level for all six stats. The hero level comes last here but second in
// GetPowerRatingOmni.
int ConfigManager::GetPowerRatingAi(const std::string& cId, int upgradeLevel, int heroLevel) {
    return GetPowerRatingOmni(cId, heroLevel, upgradeLevel, upgradeLevel, upgradeLevel, upgradeLevel, upgradeLevel,
                              upgradeLevel);
}

int ConfigManager::GetAccountPower() {
    int power = 0;
    for (const std::string& id : baseHeroIds) {
        if (IsHeroUnlocked(id)) power += HeroStats::GetPlayerHeroStats(id, GameType::Training)->powerRating;
    }
    return power;
}

// Rates one fixed hero at maximum stats, so it compares with a single hero and not with
// GetAccountPower.
int ConfigManager::GetMaxPowerRating() { return HeroStats::GetMaxHeroStats("Goku", GameType::Training)->powerRating; }

void ConfigManager::ReportAccountPower() {
    const int power = GetAccountPower();
    MPLeaderboard::SetScore(LeaderboardType::accpower, power, true);
    UserStats::SaveToMyStats(UserStatType::totalPower, power, true);
}
