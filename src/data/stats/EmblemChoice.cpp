/*
 * Decides which emblem a hero brings into a fight, if any. A player's hero wears the saved one, a
 * versus opponent rolls for one, and a boss on a galaxy node takes what its planet's config
 * offers. Whatever the source, the level is capped at the end in `InitEmblem`.
 */
#include "data/ConfigManager.h"
#include "data/HeroStats.h"
#include "data/Utils.h"
#include "engine/Engine.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"

namespace {

constexpr float kFavouriteWeightPerEmblem = 0.25f;
constexpr int kFirstLevelWithEmblem = 2;
constexpr float kBaseEmblemChance = 0.25f;

std::optional<EmblemStats> EmblemUnlessEmpty(const std::string& id, int level) {
    if (id.empty()) return std::nullopt;
    return EmblemStats(id, level);
}

}  // namespace

std::optional<EmblemStats> HeroStats::InitEmblem() const {
    std::optional<EmblemStats> emblem;
    if (isPlayer) {
        emblem = EmblemStats::GetPlayerStats(heroId);
    } else if (gameType == GameType::Versus) {
        emblem = RollVersusEmblem();
    } else if (IsOnGalaxyNode() && node->isBoss && node->planet()) {
        emblem = RollBossEmblem();
    }
    if (emblem) emblem->emblemLevel = std::min(emblem->emblemLevel, ConfigManager::maxEmblemLevel);
    return emblem;
}

std::optional<EmblemStats> HeroStats::RollVersusEmblem() const {
    const std::vector<std::string> ids = ConfigManager::CONFIG_Equips["emblem"].Keys();
    const std::string favourite = ConfigManager::CONFIG_CHARACTERS[heroId]["favoriteEmblem"].ToString();
    // Others weigh 1 and the favourite a quarter of the number of emblems: among eight it weighs
    // 2, so it is drawn 2 times in 9.
    std::vector<float> weights;
    for (const std::string& id : ids)
        weights.push_back(id == favourite ? static_cast<float>(ids.size()) * kFavouriteWeightPerEmblem : 1);
    const int drawn = Utils::RollChance(weights);

    // A hero at half the maximum level has a seniority of 0.5 and so a 0.75 chance of an emblem,
    // at half the maximum emblem level. From a seniority of 0.75 an emblem is certain.
    const float seniority = static_cast<float>(heroLevel) / ConfigManager::maxHeroLevel;
    const float chance = heroLevel < kFirstLevelWithEmblem ? 0 : seniority + kBaseEmblemChance;
    if (drawn < 0 || Random::Game().Value() > chance) return std::nullopt;
    return EmblemStats(At(ids, drawn), RoundToInt(seniority * ConfigManager::maxEmblemLevel));
}

std::optional<EmblemStats> HeroStats::RollBossEmblem() const {
    const Json planet = node->planet()->planetConfig();
    // A planet that has a `dropType` settles the matter, even with an empty one, which means no
    // emblem. The free emblem below is offered only while no emblem is unlocked.
    if (planet.ContainsKey("dropType")) {
        return EmblemUnlessEmpty(planet["dropType"].ToString(), Utils::Random2_JsonIntArray(planet["dropLevel"]));
    }
    if (ConfigManager::GetTotalUnlockedEmblems() != 0) return std::nullopt;
    return EmblemUnlessEmpty(ConfigManager::CONFIG_Game["freeEmblemDropType"].ToString(), 1);
}
