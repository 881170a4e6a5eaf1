#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "engine/Engine.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"

namespace {

struct StaminaRate {
    float upTo;
    float factor;
};
constexpr StaminaRate STAMINA_RATES[] = {{0.2f, 0.2f}, {0.5f, 0.7f}, {0.9f, 1}, {1, 1.2f}};

float StaminaFactor(float stamina) {
    for (const StaminaRate& rate : STAMINA_RATES) {
        if (stamina <= rate.upTo) return rate.factor;
    }
    return 1;
}

}  // namespace

StatTable HeroStats::GetAddedStatsMult(float mult, std::span<const HeroStatId> statIds, const StatTable& oriStats,
                                       bool isMultiply) {
    StatTable added;
    for (const HeroStatId stat : statIds) {
        const float value = oriStats.at(stat);
        const bool scales = (isMultiply || Contains(absoluteStats, stat)) && value != 0;
        // The difference, so that the table holds exactly what the stat will gain.
        added[stat] = (value + (scales ? value * mult : mult)) - value;
    }
    return added;
}

StatTable HeroStats::ApplyStatsMultToFinal(float mult, std::span<const HeroStatId> statIds, bool isMultiply) {
    const StatTable added = GetAddedStatsMult(mult, statIds, finalStats, isMultiply);
    for (const auto& [stat, amount] : added) finalStats.at(stat) += amount;
    return added;
}

void HeroStats::ApplyPowerMult(float addedMult) {
    if (addedMult == 0 && IsOnGalaxyNode()) addedMult = node->powerMult - 1;
    addedStats_powerMult = ApplyStatsMultToFinal(addedMult, powerMultStats, false);
}

void HeroStats::ApplySystemBoss() {
    if (!IsOnGalaxyNode() || !node->isSystemBoss) return;
    const float power = ConfigManager::GetSystemBossPowerMult(node->planet()->systemId());
    addedStats_systemBoss = ApplyStatsMultToFinal(power - 1, systemBossStats, false);
}

void HeroStats::ApplyVersusLevel() {
    if (isPlayer || gameType != GameType::Versus) return;
    const float mult = ConfigManager::CONFIG_Game["versusIncrRate"].ToFloat() * static_cast<float>(versusGameIndex - 1);
    addedStats_versusLevel = ApplyStatsMultToFinal(mult, versusLevelStats, false);
}

void HeroStats::ApplyFireCrits() {
    if (heroClass != HeroClass::FIRE) return;
    finalStats.at(CritRate) += ConfigManager::CONFIG_Game["fireCritRateAdd"].ToFloat();
    finalStats.at(CritMult) += ConfigManager::CONFIG_Game["fireCritMultAdd"].ToFloat();
}

void HeroStats::ApplyClassOpposition() {
    if (enemyHeroId.empty() || ConfigManager::compareClasses(heroClass, ConfigManager::GetHeroClass(enemyHeroId)) <= 0)
        return;
    addedStats_classOp = ApplyStatsMultToFinal(ConfigManager::classOppositionBonus, classOpStats, false);
}

void HeroStats::ApplyStamina() {
    if (!IsGalaxyPlayer()) return;
    curStamina = ConfigManager::GetHeroData(heroId)["stamina"].ToFloat();
    addedStats_stamina = ApplyStatsMultToFinal(StaminaFactor(curStamina) - 1, staminaStats, true);
}
