/*
 * Builds a hero's final stats in two stages: each stat is summed through its layers, then a fixed
 * run of Apply steps follows. The factories only choose constructor arguments, leaving a level of
 * -1 and absent layers to be filled in by the calculation. What was chosen stays in the record, so
 * a repeated `CalcStats` reuses it unless a galaxy node dictates the value or, for equipment, the
 * hero id has changed. Each layer's table is paired with its own power rating in one list.
 */
#include "data/HeroStats.h"

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "galaxy/GalaxyEnemyNode.h"
#include "galaxy/PlanetMap.h"

namespace {

/// The tables give these as an addition to 1.
constexpr std::array kRateStats{HeroStatId::DebuffDurRate, HeroStatId::UltiChargeRate, HeroStatId::ExpRate};

}  // namespace

std::shared_ptr<HeroStats> HeroStats::GetPlayerHeroStats(const std::string& heroId, GameType gameType,
                                                         const std::string& opponentId) {
    return std::make_shared<HeroStats>(heroId, -1, gameType, true, nullptr, 1, std::nullopt, std::nullopt, std::nullopt,
                                       std::nullopt, opponentId);
}

std::shared_ptr<HeroStats> HeroStats::GetEnemyHeroStats(const std::string& heroId, GameType gameType,
                                                        const std::string& opponentId, Ref<GalaxyEnemyNode> node,
                                                        int versusGameIndex) {
    return std::make_shared<HeroStats>(heroId, -1, gameType, false, node, versusGameIndex, std::nullopt, std::nullopt,
                                       std::nullopt, std::nullopt, opponentId);
}

std::shared_ptr<HeroStats> HeroStats::GetMaxHeroStats(const std::string& heroId, GameType gameType,
                                                      const std::string& opponentId, Ref<GalaxyEnemyNode> node,
                                                      int versusGameIndex) {
    return GetLinearHeroStats(heroId, gameType, opponentId, node, versusGameIndex, ConfigManager::maxHeroLevel,
                              ConfigManager::maxUpgradeLevel);
}

std::shared_ptr<HeroStats> HeroStats::GetLinearHeroStats(const std::string& heroId, GameType gameType,
                                                         const std::string& opponentId, Ref<GalaxyEnemyNode> node,
                                                         int versusGameIndex, int heroLevel, int upgradeLevel) {
    // For a galaxy enemy with a node, the node's level and upgrades replace the ones passed here.
    return std::make_shared<HeroStats>(heroId, heroLevel, gameType, false, node, versusGameIndex,
                                       HeroStatUpgrades::GetAIStats(upgradeLevel), std::nullopt, std::nullopt,
                                       std::nullopt, opponentId);
}

HeroStats::HeroStats(std::string hero, int level, GameType type, bool player, Ref<GalaxyEnemyNode> enemyNode,
                     int boutIndex, std::optional<HeroStatUpgrades> upgrades, std::optional<EmblemStats> emblem,
                     std::optional<ConsumableStats> boosters, std::optional<BuffStats> buff, std::string opponentId,
                     float statMult)
    : heroId(std::move(hero)),
      heroLevel(level),
      gameType(type),
      isPlayer(player),
      node(std::move(enemyNode)),
      enemyHeroId(std::move(opponentId)),
      statAddedMult(statMult),
      versusGameIndex(boutIndex),
      upgradeStats(std::move(upgrades)),
      emblemStats(std::move(emblem)),
      consumableStats(std::move(boosters)),
      buffStats(std::move(buff)) {
    // Only logs: the calculation goes on and takes the level and upgrades as it would in any other
    // mode.
    if (gameType == GameType::Galaxy && !isPlayer && !node) {
        Log::Problem("ERROR: node is required if gameType is Galaxy and is not player.");
    }
    CalcStats();
}

HeroStats::HeroStats(std::string hero) : heroId(std::move(hero)) {}

// Ties each layer's name, table and rating together. `CalcStats` clears and rates through this
// list and `ToString` prints from it, so a new layer needs an entry here to take part in all
// three.
std::span<const HeroStats::Share> HeroStats::Shares() {
#define SHARE(layer) Share{"prAdd_" #layer, &HeroStats::addedStats_##layer, &HeroStats::prAdd_##layer},
    static constexpr Share kShares[] = {{"prAdd_base", &HeroStats::baseStats, &HeroStats::prAdd_base},
                                        FOR_EACH(SHARE, heroBonus, classOp, stamina, systemBoss, buff, consumable,
                                                 upgrade, emblem, heroLevel, powerMult, versusLevel)};
#undef SHARE
    return kShares;
}

void HeroStats::CalcStats() {
    heroClass = ConfigManager::GetHeroClass(heroId);
    // A layer writes only the stats it touches, so entries from an earlier calculation would
    // otherwise stay and be rated again. `finalStats` needs no clearing, as the loop below assigns
    // every stat.
    for (const Share& share : Shares()) (this->*share.table).clear();

    ChooseLevel();
    ChooseUpgrades();
    ChooseEquipment();
    for (const HeroStatId stat : EnumValues<HeroStatId>()) {
        const float value = AddUpLayers(stat);
        // A rate whose layers add up to 0.2 becomes 1.2, and one that nothing raises stays at 1.
        finalStats[stat] = Contains(kRateStats, stat) ? 1 + value : value;
    }

    ApplyPowerMult(statAddedMult);
    ApplySystemBoss();
    ApplyVersusLevel();
    ApplyFireCrits();
    ApplyClassOpposition();
    ApplyStamina();

    // Rated after the last Apply step, so the rating reflects the finished stats and not the bare
    // sum of the layers.
    powerRating = ConfigManager::GetPowerRatingFromStats(heroId, finalStats);
    for (const Share& share : Shares())
        this->*share.rating = ConfigManager::GetPowerRatingFromStats(heroId, this->*share.table);
    // Lets the next calculation notice in `ChooseEquipment` that the hero was exchanged.
    calculatedHeroId = heroId;
}

// The level found is written back to `heroLevel`, so a later calculation keeps it even for another
// hero; set it to a negative number to have it looked up again. A galaxy node is the exception and
// is read every time.
void HeroStats::ChooseLevel() {
    if (IsOnGalaxyNode()) {
        heroLevel = node->level;
    } else if (heroLevel < 0) {
        // An enemy copies the level of the player's hero it faces, not of its own hero id. Without
        // an opponent it gets level 0.
        const std::string& matched = isPlayer ? heroId : enemyHeroId;
        heroLevel = matched.empty() ? 0 : ConfigManager::GetHeroLevel(matched);
    }
    heroLevelStats.emplace(heroLevel);
}

// A node comes first, then upgrades already present, whether passed in or kept from before.
// Otherwise an enemy with an opponent gets computer upgrades at that opponent's highest upgrade
// level: if the highest is 7, it gets `GetAIStats(7)`.
void HeroStats::ChooseUpgrades() {
    if (IsOnGalaxyNode()) upgradeStats = HeroStatUpgrades::GetAIStats(node->upgrade);
    if (upgradeStats) return;
    upgradeStats = isPlayer || enemyHeroId.empty()
                       ? HeroStatUpgrades::GetPlayerStats(heroId)
                       : HeroStatUpgrades::GetAIStats(HeroStatUpgrades::GetPlayerStats(enemyHeroId).GetHighestLevel());
}

void HeroStats::ChooseEquipment() {
    // An empty `calculatedHeroId` marks the first calculation, where layers passed to the
    // constructor must survive. After a change of hero they are replaced, even if they were passed
    // in.
    const bool heroChanged = !calculatedHeroId.empty() && calculatedHeroId != heroId;
    if (!emblemStats || heroChanged) emblemStats = InitEmblem();
    // Boosters and buffs are built only for the player in Galaxy mode; in other settings the
    // layers stay as they were given.
    if (!IsGalaxyPlayer()) return;
    if (!consumableStats || heroChanged) consumableStats = ConsumableStats::GetPlayerStats();
    if (!buffStats || heroChanged) buffStats.emplace(gameType);
}

// Later layers take a share of what the earlier ones left, so their order is part of the result.
float HeroStats::AddUpLayers(HeroStatId stat) {
    float value = baseStats[stat] = ConfigManager::GetBaseStat(heroId, stat);
    const auto add = [&](StatTable& layer, float amount) {
        layer[stat] = amount;
        value += amount;
    };
    const auto addRated = [&](StatTable& layer, const auto& source) {
        // Hands over the running value, so a booster sees what the emblem has already added. A
        // stat without a rate gets no entry in the layer's table.
        if (source && source->rates.contains(stat)) add(layer, source->GetAddedValue(stat, value));
    };

    const bool isUpgradable = Contains(UpgradableHeroStats, stat);
    if (isUpgradable) {
        add(addedStats_heroLevel, heroLevelStats->addedValues.at(stat));
        add(addedStats_upgrade, upgradeStats->addedValues.at(stat));
    }
    addRated(addedStats_emblem, emblemStats);
    addRated(addedStats_consumable, consumableStats);
    addRated(addedStats_buff, buffStats);
    if (isUpgradable) {
        // The bonus is stored as a factor around 1. With 1.1, a Health of 500 so far gains 50,
        // while Armor gains a flat 0.1.
        const float bonus = ConfigManager::GetHeroStatBonus(heroId, stat) - 1;
        add(addedStats_heroBonus, Contains(absoluteStats, stat) ? value * bonus : bonus);
    }
    return value;
}

int HeroStats::GetRarity(const std::string& heroId) {
    // Answers before the table lookup, since an empty id names no hero.
    if (heroId.empty()) return -1;
    const std::string rare = ConfigManager::CONFIG_CHARACTERS[heroId]["rare"].ToString();
    // The table may hold the rarity as a number or as the name of a `Rarity` value; the number is
    // tried first.
    if (const std::optional<int> number = TryParseInt(rare)) return *number;
    return static_cast<int>(ParseEnum<Rarity>(rare));
}

int HeroStats::rarity() const { return GetRarity(heroId); }

std::string HeroStats::ToString() const {
    std::string text = Format(
        "\nheroId {}, heroLevel {}, gameType {}, isPlayer {}, node {}, enemyHeroId {}, versusGameIndex "
        "{},\npowerRating {}",
        heroId, heroLevel, EnumName(gameType), isPlayer ? "True" : "False", node ? node->Name() : "", enemyHeroId,
        versusGameIndex, powerRating);
    for (const Share& share : Shares()) text += Format(", {} {}", share.name, this->*share.rating);

    std::vector<std::string> stats;
    const auto list = [&](HeroStatId stat) {
        if (finalStats.contains(stat)) stats.push_back(EnumName(stat) + " " + ToText(finalStats.at(stat)));
    };
    // The rates are listed first, and the second loop skips them so that no stat appears twice.
    for (const HeroStatId stat : kRateStats) list(stat);
    for (const HeroStatId stat : EnumValues<HeroStatId>()) {
        if (!Contains(kRateStats, stat)) list(stat);
    }
    text += "\nSTATS: " + Join(stats, ", ");
    if (IsGalaxyPlayer()) text += ", stamina " + ToText(curStamina);
    return text + "\n\n";
}

void HeroStats::Test() {
    // Every layer is passed in, so nothing is rolled or read from the player's save for them. As
    // the hero is a player, the node does not override the level or the upgrades.
    HeroStats hero("Goku", ConfigManager::maxHeroLevel, GameType::Galaxy, true,
                   At(ConfigManager::InitMap("0_1")->nodes(), 1), 1,
                   HeroStatUpgrades::GetAIStats(ConfigManager::maxUpgradeLevel), EmblemStats("0", 10),
                   ConsumableStats({"dmg_1", "tf_1"}), BuffStats(GameType::Galaxy));
    std::string line = "TEST HeroStats:";
    for (StatTable* table : {&hero.finalStats, &hero.baseStats, &hero.addedStats_upgrade, &hero.addedStats_emblem,
                             &hero.addedStats_consumable, &hero.addedStats_buff}) {
        // Indexing inserts a 0 when a layer did not touch Health, so the line has the same number
        // of columns every time.
        line += " " + ToText((*table)[Health]);
    }
    Log::Info(line);
}
