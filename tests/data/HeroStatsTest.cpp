/*
 * Checks how a hero's final stats are built from base values, level, upgrades, emblem, boosters,
 * buffs and stamina, and how power ratings and combat formulas follow from them. The tests load a
 * small config and save, ask HeroStats or ConfigManager for a result and compare it with
 * hand-worked numbers. Expected values are often left as products or sums so that each layer stays
 * visible. Some draws are random and are judged by their frequency.
 */
#include "data/HeroStats.h"
#include "match/GameManager.h"

#include "support/SmallGame.h"

using enum HeroStatId;

namespace {

constexpr float kTolerance = 1e-3f;

void ExpectStats(const StatTable& actual, const StatTable& expected) {
    // Only the stats listed in expected are compared, so a test can name just those it is about.
    // The tolerance is absolute, for large Health values as well as small fractions.
    for (const auto& [stat, value] : expected) EXPECT_NEAR(actual.at(stat), value, kTolerance) << EnumName(stat);
}

}  // namespace

TEST(HeroStats, UpgradeAmountsFollowEachStatsCurve) {
    // The table entry is chosen by level / 10 and multiplies the whole level: level 9 gives 9 * 10
    // = 90, level 10 gives 10 * 12 = 120 and level 50 gives 50 * 20 = 1000.
    LoadSmallGame("Upgrades: {Health: {incr: [10, 12, 0, 0, 0, 20]}}");
    const struct {
        const char* stat;
        int level;
        float amount;
    } cases[] = {{"Armor", 0, 0},   {"Armor", 10, 0.13f}, {"Resist", 50, 0.636f}, {"Melee", 5, 0.1f},
                 {"Health", 9, 90}, {"Health", 10, 120},  {"Health", 50, 1000},   {"CritRate", 10, 0}};
    for (const auto& [stat, level, amount] : cases)
        EXPECT_FLOAT_EQ(ConfigManager::GetUpgradeAmount(stat, level), amount) << stat << level;

    // Upgrade levels are held between 0 and 50 on construction.
    const HeroStatUpgrades clamped(60, -3, 0, 0, 0, 0);
    EXPECT_EQ(clamped.GetHighestLevel(), 50);
    EXPECT_EQ(clamped.upgradeLevels.at(Mana), 0);
}

TEST(HeroStats, LayersAddUpInOrder) {
    LoadSmallGame(R"(
Characters: {Goku: {Melee: 0.3, healthBonus: 1.1, meleeBonus: 1.2}}
Equips:
  emblem: {"0": {stats: {Health: 10, Melee: 10}}}
  consumable:
    dmg_1: {storeCategory: boosts, statBoost: {Spell: 0.2}}
    tf_1: {storeCategory: boosts, statBoost: {Spell: 0.1, UltiChargeRate: 0.1}}
)",
                  R"({bosses: {Goku: {level: 1, emblem: 0, stamina: 0.9, upgrades: {Health: 5, Melee: 5}}},
        equipped: {emblems: {"0": 3}}, activeBoosters: [dmg_1, tf_1], galaxyMatchBuff: {Health: -0.2}})");

    const auto inGalaxy = HeroStats::GetPlayerHeroStats("Goku", GameType::Galaxy);
    // Health is the base 1000, 100 for the level and 50 for upgrades, then healthBonus, the galaxy
    // buff of -0.2 and the emblem's 10 percent. Stamina 0.9 changes nothing, as its factor is 1.
    ExpectStats(inGalaxy->finalStats, {{Health, (1000 + 100 + 50) * 1.1f * 0.8f * 1.1f},
                                       {Mana, 220},
                                       {Armor, 0.13f},
                                       {Melee, (0.3f + 0.2f + 0.1f) * 1.1f + 0.2f},
                                       {Spell, 0.5f},
                                       {UltiChargeRate, 1.1f},
                                       {ExpRate, 1}});
    EXPECT_EQ(inGalaxy->powerRating, 310);
    EXPECT_EQ(inGalaxy->prAdd_buff, -42);
    EXPECT_EQ(inGalaxy->emblemStats->emblemLevel, 1);

    const auto inTraining = HeroStats::GetPlayerHeroStats("Goku", GameType::Training);
    // Training leaves out the galaxy buff and the boosters: Health is 1150 * 1.1 * 1.1 = 1391.5,
    // and Spell loses the 0.2 and 0.1 of the two boosters.
    ExpectStats(inTraining->finalStats, {{Health, 1391.5f}, {Spell, 0.2f}});
    EXPECT_TRUE(inTraining->addedStats_consumable.empty());
}

TEST(HeroStats, StaminaScalesDamageInSteps) {
    LoadSmallGame("Characters: {Goku: {Melee: 1.5}}");
    // The upper edge of a step belongs to that step: 0.2 still gives 0.2, while 0.21 already gives
    // 0.7. Above 1 the factor returns to 1.
    const std::pair<float, float> cases[] = {{0.2f, 0.2f}, {0.21f, 0.7f}, {0.5f, 0.7f},
                                             {0.9f, 1},    {0.95f, 1.2f}, {1.1f, 1}};
    for (const auto& [stamina, factor] : cases) {
        SCOPED_TRACE(stamina);
        ConfigManager::GetHeroData("Goku").Set("stamina", stamina);
        // A stat of exactly 0 takes the bare rate.
        ExpectStats(HeroStats::GetPlayerHeroStats("Goku", GameType::Galaxy)->finalStats,
                    {{Melee, 1.5f * factor}, {Spell, factor - 1}});
    }
}

TEST(HeroStats, AVersusOpponentMatchesThePlayerAndGrowsWithEachBout) {
    LoadSmallGame(
        "{Game: {versusIncrRate: 0.1, fireCritRateAdd: 0.05}, Characters: {Mine: {type: 5}, Fire: {type: 0}, Dark: "
        "{type: 1}}}",
        "{bosses: {Mine: {level: 1, upgrades: {Spell: 7}}}}");
    const auto enemy = HeroStats::GetEnemyHeroStats("Fire", GameType::Versus, "Mine");
    // 1170 is 1000 + 100 for level 1 + 7 * 10 for upgrades. The player's seven upgrades are all in
    // Spell, so the opponent gets the highest level in other stats too. The bout's rise multiplies
    // Health but is added to Melee.
    ExpectStats(enemy->finalStats, {{Health, 1170 * 1.2f}, {Mana, 234}, {Melee, 0.34f + 0.2f}, {CritRate, 0.05f}});
    EXPECT_TRUE(HeroStats::GetPlayerHeroStats("Mine", GameType::Versus, "Fire")->addedStats_classOp.empty());

    enemy->heroId = "Dark";
    enemy->versusGameIndex = 5;
    // Changed fields take effect only through CalcStats, which starts afresh: 1.4 applies to 1170,
    // not to the earlier 1.2 result. Dark loses the critical rate given to Fire.
    enemy->CalcStats();
    ExpectStats(enemy->finalStats, {{Health, 1170 * 1.4f}, {Melee, 0.34f + 0.4f}, {CritRate, 0}});
}

TEST(HeroStats, VersusOpponentsWearEmblemsAsTheyLevelUp) {
    LoadSmallGame(R"({Characters: {Foe: {}}, Equips: {emblem: {"0": {stats: {}}, "1": {stats: {}}}}})");
    const struct {
        int level;
        float chance;
        int emblemLevel;
    } cases[] = {{1, 0, 0}, {2, 0.65f, 0}, {5, 1, 1}};
    for (const auto& [level, chance, emblemLevel] : cases) {
        constexpr int kDraws = 400;
        int worn = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const auto emblem =
                HeroStats::GetLinearHeroStats("Foe", GameType::Versus, "", nullptr, 1, level, 0)->emblemStats;
            // No emblem is a valid draw and counts towards the chance: none at level 1, about 65
            // percent at level 2, and one on every draw at level 5.
            if (!emblem) continue;
            ++worn;
            ASSERT_EQ(emblem->emblemLevel, emblemLevel);
        }
        EXPECT_NEAR(static_cast<float>(worn) / kDraws, chance, 0.08f) << level;
    }
}

TEST(HeroStats, RatingsAreWeightedSums) {
    LoadSmallGame("Characters: {Goku: {healthBonus: 1.1}, Hulk: {}, Thor: {}}",
                  "{bosses: {Goku: {unlocked: true}, Hulk: {unlocked: true, level: 1}}}");
    // MoveSpeed has no weight in the rating, so even 99 adds nothing to Armor's 25.
    EXPECT_EQ(ConfigManager::GetPowerRatingFromStats("", {{Armor, 0.1f}, {MoveSpeed, 99}}), 25);
    EXPECT_EQ(ConfigManager::GetPowerRatingAi("Goku", 0, 0), 123);
    EXPECT_EQ(ConfigManager::GetPowerRatingAi("Hulk", 10, 1), 164);
    // Thor is not unlocked and does not count towards the account.
    EXPECT_EQ(ConfigManager::GetAccountPower(), 217 + 292);
    EXPECT_EQ(ConfigManager::GetStrongestHero()->heroId, "Hulk");
}

TEST(CombatFormulas, EachClassCountersTheNextOnTheWheel) {
    using enum HeroClass;
    const HeroClass wheel[] = {FIRE, ELECTRIC, DARK, BLOOD, TOXIC, ICE};
    // Indexed by the steps from the first class to the second: a class beats the next one and
    // loses to the one before it. The modulo closes the wheel, so ICE beats FIRE.
    const int byDistance[] = {0, 1, 0, 0, 0, -1};
    for (int first = 0; first < 6; ++first) {
        for (int distance = 0; distance < 6; ++distance) {
            EXPECT_EQ(ConfigManager::compareClasses(wheel[first], wheel[(first + distance) % 6]), byDistance[distance]);
        }
    }
}

TEST(CombatFormulas, PowerGapsSaturate) {
    // The scaled gap x becomes x / (1 + |x|), which stays below 1: 100 * 0.01 = 1 gives 0.5. With
    // the last argument true, a shortfall weighs ten times as much, hence -10 / 11.
    EXPECT_FLOAT_EQ(ConfigManager::CalcPRD(0.01f, 1100, 1000, true), 0.5f);
    EXPECT_FLOAT_EQ(ConfigManager::CalcPRD(0.01f, 900, 1000, false), -0.5f);
    EXPECT_FLOAT_EQ(ConfigManager::CalcPRD(0.01f, 900, 1000, true), -10.0f / 11);
    EXPECT_FLOAT_EQ(ConfigManager::GetPRDifBonus(100), 6.0f / 7);
    EXPECT_EQ(ConfigManager::GetPRDifBonus(0), 0);
    EXPECT_EQ(ConfigManager::CalcPRD(0.01f, 1000, 1000, true), 0);
    EXPECT_FLOAT_EQ(ConfigManager::CalcPRDVal(20, 0.5f), 30);
}

TEST(CombatFormulas, HalfwayBetweenTwoHeightsIsTheLowerAndTheAiUnlocksSkillsByPower) {
    const float halfway = (GameManager::height0 + GameManager::height1) / 2;
    EXPECT_EQ(ConfigManager::GetClosestHeight(halfway), GameManager::height0);
    EXPECT_EQ(ConfigManager::GetClosestHeight(halfway + 0.01f), GameManager::height1);
    // The entry is the least power needed for the skill at that index, and reaching it exactly is
    // enough.
    ConfigManager::aiSkillUnlockPower = {0, 100, 200, 300, 400};
    EXPECT_FALSE(ConfigManager::IsAISkillUnlocked(4, 399));
    EXPECT_TRUE(ConfigManager::IsAISkillUnlocked(4, 400));
}
