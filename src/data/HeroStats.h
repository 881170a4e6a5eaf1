#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/GameType.h"
#include "data/HeroClass.h"
#include "data/HeroStatId.h"
#include "data/Rarity.h"
#include "data/stats/BuffStats.h"
#include "data/stats/ConsumableStats.h"
#include "data/stats/EmblemStats.h"
#include "data/stats/HeroLevelStats.h"
#include "data/stats/HeroStatUpgrades.h"
#include "engine/core/Ref.h"

class GalaxyEnemyNode;

/// One hero, ready to fight in one setting: every final stat, what each layer added to it, and the power rating.
///
/// A record is a snapshot of the tables and the save. It is held by `std::shared_ptr`, because a match and its fighter
/// see the same one; after changing its inputs, call `CalcStats` again. An empty opponent id means no opponent.
class HeroStats {
public:
    using enum HeroStatId;
    static constexpr std::array UpgradableHeroStats{Health, Mana, Armor, Resist, Melee, Spell};
    /// These grow by a share of their value; the other stats grow by the bare rate.
    static constexpr std::array absoluteStats{Health, Mana};
    static constexpr std::array classOpStats{Health, Melee, Spell};
    static constexpr std::array powerMultStats{Health, Mana, Melee, Spell};
    static constexpr std::array systemBossStats{Health, Mana, Melee, Spell};
    static constexpr std::array versusLevelStats{Health, Mana, Melee, Spell};
    static constexpr std::array staminaStats{Melee, Spell};

    static std::shared_ptr<HeroStats> GetPlayerHeroStats(const std::string& heroId, GameType gameType,
                                                         const std::string& opponentId = "");
    /// Takes its level and upgrades from its galaxy node, or else matches the player's hero `opponentId`.
    static std::shared_ptr<HeroStats> GetEnemyHeroStats(const std::string& heroId, GameType gameType,
                                                        const std::string& opponentId = "",
                                                        Ref<GalaxyEnemyNode> node = nullptr, int versusGameIndex = 1);
    static std::shared_ptr<HeroStats> GetMaxHeroStats(const std::string& heroId, GameType gameType,
                                                      const std::string& opponentId = "",
                                                      Ref<GalaxyEnemyNode> node = nullptr, int versusGameIndex = 1);
    static std::shared_ptr<HeroStats> GetLinearHeroStats(const std::string& heroId, GameType gameType,
                                                         const std::string& opponentId, Ref<GalaxyEnemyNode> node,
                                                         int versusGameIndex, int heroLevel, int upgradeLevel);

    /// Calculates at once. A negative level is looked up, and a layer that is not given is built.
    HeroStats(std::string hero, int level, GameType type, bool player, Ref<GalaxyEnemyNode> enemyNode = nullptr,
              int boutIndex = 1, std::optional<HeroStatUpgrades> upgrades = {}, std::optional<EmblemStats> emblem = {},
              std::optional<ConsumableStats> boosters = {}, std::optional<BuffStats> buff = {},
              std::string opponentId = "", float statMult = 0);
    /// Calculates nothing.
    explicit HeroStats(std::string hero);

    void CalcStats();
    /// The hero's `Rarity` as a number; -1 for an empty id.
    static int GetRarity(const std::string& heroId);
    int rarity() const;
    std::string ToString() const;
    /// Logs how the layers of a fully equipped hero add up.
    static void Test();

    /// The emblem that this hero wears or, on the computer's side, is dealt.
    std::optional<EmblemStats> InitEmblem() const;
    static StatTable GetAddedStatsMult(float mult, std::span<const HeroStatId> statIds, const StatTable& oriStats,
                                       bool isMultiply);

    // Inputs.
    std::string heroId;
    int heroLevel = -1;
    GameType gameType = GameType::Training;
    bool isPlayer = false;
    /// Gone once the menus unload; a later calculation keeps the level and upgrades that it gave.
    Ref<GalaxyEnemyNode> node;
    std::string enemyHeroId;
    float statAddedMult = 0;
    int versusGameIndex = 1;

    // Layers, kept from one calculation to the next. The first two are always set after a calculation.
    std::optional<HeroLevelStats> heroLevelStats;
    std::optional<HeroStatUpgrades> upgradeStats;
    std::optional<EmblemStats> emblemStats;
    std::optional<ConsumableStats> consumableStats;
    std::optional<BuffStats> buffStats;
    std::string calculatedHeroId;
    float curStamina = 0;

    // Results. An added table holds only the stats that its layer touched.
    HeroClass heroClass = HeroClass::FIRE;
    StatTable baseStats, finalStats;
    StatTable addedStats_heroLevel, addedStats_upgrade, addedStats_emblem, addedStats_consumable, addedStats_buff,
        addedStats_heroBonus;
    StatTable addedStats_powerMult, addedStats_systemBoss, addedStats_versusLevel, addedStats_classOp,
        addedStats_stamina;
    int powerRating = 0;
    int prAdd_base = 0, prAdd_heroLevel = 0, prAdd_upgrade = 0, prAdd_emblem = 0, prAdd_consumable = 0, prAdd_buff = 0,
        prAdd_heroBonus = 0;
    int prAdd_powerMult = 0, prAdd_systemBoss = 0, prAdd_versusLevel = 0, prAdd_classOp = 0, prAdd_stamina = 0;

private:
    bool IsGalaxyPlayer() const { return isPlayer && gameType == GameType::Galaxy; }
    bool IsOnGalaxyNode() const { return !isPlayer && gameType == GameType::Galaxy && node; }

    void ChooseLevel();
    void ChooseUpgrades();
    void ChooseEquipment();
    std::optional<EmblemStats> RollVersusEmblem() const;
    std::optional<EmblemStats> RollBossEmblem() const;
    float AddUpLayers(HeroStatId stat);

    StatTable ApplyStatsMultToFinal(float mult, std::span<const HeroStatId> statIds, bool isMultiply);
    void ApplyPowerMult(float addedMult);
    void ApplySystemBoss();
    void ApplyVersusLevel();
    void ApplyFireCrits();
    void ApplyClassOpposition();
    void ApplyStamina();

    /// One table and its share of the power rating.
    struct Share {
        const char* name;
        StatTable HeroStats::*table;
        int HeroStats::*rating;
    };
    static std::span<const Share> Shares();
};
