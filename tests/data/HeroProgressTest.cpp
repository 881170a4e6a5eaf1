/*
 * Drives hero, upgrade, emblem, account, VIP and cooldown progress through ConfigManager and
 * compares the outcome with literal values. Tests that need game data call LoadSmallGame first,
 * with a config and often a starting save, since the calls that follow work on that shared static
 * state. Results are read from the live save, or from StoredSave() where the point is that a
 * change was also written out. Time passes only through Clock::Advance, so timers can be checked
 * to the second.
 */
#include "arena/PlayedHero.h"
#include "data/BufferManager.h"
#include "support/SmallGame.h"

namespace {

// Being a reference to the static member, it still shows the current save after DATA_GAMESAVE is
// assigned anew, as the cooldown test does.
const Json& save = ConfigManager::DATA_GAMESAVE;

float ExpOf(const std::string& heroId) { return ConfigManager::GetHeroData(heroId)["exp"].ToFloat(); }

}  // namespace

TEST(Heroes, TheFirstOneUnlockedJoinsTheTeam) {
    LoadSmallGame("{Characters: {A: {}, B: {}}, Game: {accountExp: {rankUpHero: [50, 100]}}}");
    EXPECT_TRUE(ConfigManager::UnlockHero("B"));
    EXPECT_TRUE(ConfigManager::UnlockHero("A"));
    EXPECT_FALSE(ConfigManager::UnlockHero("A"));

    const Json stored = StoredSave();
    // Only the first unlock takes a team place and becomes the current character; A, unlocked
    // second, leaves the other place Locked.
    EXPECT_EQ(stored["teamHeroes"], Yaml("[B, Locked]"));
    EXPECT_EQ(stored["character"], Json("B"));
    EXPECT_EQ(stored["newHeroUnlock"], Yaml("[B, A]"));
    // Each unlock pays the first rankUpHero entry, 2 * 50 = 100. The refused third call adds
    // nothing.
    EXPECT_EQ(stored["userStats"], Yaml("{userExp: 100, vipLevel: 0, totalPower: 400, heroesUnlocked: 2}"));

    ConfigManager::RankUp("A", "diamond");
    // The first rank pays the second entry, 100, on top of the 100 already there. The leaderboard
    // gets the account level as a whole number.
    EXPECT_EQ(save["userStats"]["userExp"], Json(200));
    EXPECT_EQ(save["leaderboardCache"], Yaml("{acclevel: 2, accpower: 492}"));
}

TEST(Heroes, ExperienceFillsLevelsAndIsShared) {
    LoadSmallGame("Characters: {A: {}, B: {}}", R"({teamHeroes: [A, Empty, B, "", Locked]})");
    // The steps build on one another: 450 + 9999 is held at 1500, which is level 5, and the large
    // loss stops at 0.
    const struct { float added, exp, level; } steps[] = {{450, 450, 2.5f}, {9999, 1500, 5}, {-9999, 0, 0}};
    for (const auto& [added, exp, level] : steps) {
        ConfigManager::AddExp("A", added);
        EXPECT_EQ(ExpOf("A"), exp);
        EXPECT_EQ(ConfigManager::GetHeroLevelByExp("A"), level);
    }
    // A earned the experience and gets no share, and the placeholder team entries are passed over.
    // B ends with 2000, half of 4000, so the call with false adds nothing. That is above the 1500
    // at which AddExp held A.
    ConfigManager::ShareExp(100, "A", false);
    ConfigManager::ShareExp(4000, "A", true);
    EXPECT_EQ(ExpOf("A"), 0);
    EXPECT_EQ(ExpOf("B"), 2000);
}

TEST(Heroes, ExperienceItemsNeedTheGoldAndTheItems) {
    LoadSmallGame(R"({Characters: {Fire: {type: 0}, Dark: {type: 1}},
        Equips: {fragExp: {ember: {storeCategory: misc, useCost: 50, addExp: 10, class: fire, addExpClass: 30}}}})",
                  "{gold: 220, inventory: {misc: {ember: 3}}}");
    // Four embers would cost 200 of the 220 gold, so it is the stock of 3 that refuses the call.
    EXPECT_FALSE(ConfigManager::UseHeroExpFrag("Fire", "ember", 4, false));
    // Fire matches the item's class and gets addExpClass, 2 * 30 = 60. Dark gets the plain addExp
    // of 10.
    EXPECT_TRUE(ConfigManager::UseHeroExpFrag("Fire", "ember", 2, false));
    EXPECT_TRUE(ConfigManager::UseHeroExpFrag("Dark", "ember", 1, false));
    // Now the item is there but the gold is one short of useCost.
    save.Set("gold", 49);
    save["inventory"]["misc"].Set("ember", 1);
    EXPECT_FALSE(ConfigManager::UseHeroExpFrag("Dark", "ember", 1, false));
    EXPECT_EQ(ExpOf("Fire"), 60);
    EXPECT_EQ(ExpOf("Dark"), 10);
}

TEST(Heroes, ExperienceItemsDropByWeightFromTheirSystemOn) {
    LoadSmallGame(
        R"(Equips: {fragExp: {fragExp_1: {}, fragExp_2: {}, fragExp_3: {}, fragExp_4: {}, fragExp_5: {dropStartSystem: 2},
        fragExp_6: {dropStartSystem: 1}, fragExp_Ice1: {}, fragExp_Ice2: {}, fragExp_Ice3: {}}})");
    // The weights add up to 8400. fragExp_5 is absent because it starts dropping at system 2 and
    // the draw asks for system 1, while fragExp_6 starts at exactly 1 and counts.
    const std::map<std::string, float> weights{{"fragExp_1", 1300},    {"fragExp_2", 1200},  {"fragExp_3", 1100},
                                               {"fragExp_4", 1000},    {"fragExp_6", 800},   {"fragExp_Ice1", 1100},
                                               {"fragExp_Ice2", 1000}, {"fragExp_Ice3", 900}};
    constexpr int kDrawsPerWeight = 2;
    std::map<std::string, float> drawn;
    // Each draw adds 1 / kDrawsPerWeight, so after 8400 * 2 draws an id's expected total equals
    // its weight.
    for (int draw = 0; draw < 8400 * kDrawsPerWeight; ++draw)
        drawn[ConfigManager::GetExpFragDropId(HeroClass::ICE, 1000, 1000, 1)] += 1.0f / kDrawsPerWeight;
    // This has to come before the loop below, because drawn[id] inserts an id that was never drawn
    // and would change the size.
    EXPECT_EQ(drawn.size(), weights.size());
    for (const auto& [id, weight] : weights) EXPECT_NEAR(drawn[id], weight, 70) << id;
}

TEST(Heroes, AnAwakenedHeroInheritsThePlaysOfTheBaseForm) {
    LoadSmallGame("Characters: {A: {}, B: {}, C: {}, Goku: {}, GokuMaster: {}}",
                  R"({bosses: {A: {unlocked: true, timesPlayed: 4},
        B: {timesPlayed: 99}, C: {unlocked: true, timesPlayed: 4}, Goku: {unlocked: true, timesPlayed: 2}, GokuMaster: {unlocked: true, timesPlayed: 3}}})");
    std::string list;
    // GokuMaster's own 3 plays and Goku's 2 make 5. B is left out despite 99 plays because it is
    // not unlocked, and A takes the second place from C at an equal 4.
    for (const PlayedHero& hero : ConfigManager::GetMostPlayedHeroes(2))
        list += Format("{} {};", hero.heroId, hero.timesPlayed);
    EXPECT_EQ(list, "GokuMaster 5;A 4;");
}

TEST(Upgrades, PricesAndDurationsGrowWithTheLevel) {
    const struct {
        int level, gold, rep, seconds;
    } cases[] = {{0, 90, 4, 0}, {1, 100, 5, 6}, {2, 110, 6, 18}, {10, 330, 16, 310}, {40, 16570, 828, 4658}};
    for (const auto& [level, gold, rep, seconds] : cases) {
        EXPECT_EQ(ConfigManager::GetUpgradeGold(level), gold);
        EXPECT_EQ(ConfigManager::GetUpgradeRep(level), rep);
        EXPECT_EQ(ConfigManager::GetUpgradingTimeAtLevel(level), seconds);
    }
    LoadSmallGame("Characters: {A: {}}", "{bosses: {A: {upgrades: {Health: 2, Spell: 1}}}}");
    // Each level bought is priced separately: Health costs 100 + 110 and Spell 100.
    EXPECT_EQ(ConfigManager::GetTotalGoldUpgraded(), 310);
    // The gain is a scaled figure, not the bare fraction: Armor's whole amount at level 10 is only
    // 0.13.
    EXPECT_FLOAT_EQ(ConfigManager::GetAddedUpgradeAmount("A", "Armor", 9), 4.7f);
    EXPECT_FLOAT_EQ(ConfigManager::GetAddedUpgradeAmount("A", "Spell", 1), 2);
}

TEST(Upgrades, StopAtTheTopLevel) {
    LoadSmallGame("{Characters: {A: {}}, Game: {accountExp: {upgradeStat: [1, 2, 3, 4, 5, 60]}}}",
                  "{bosses: {A: {upgrades: {Mana: 48}}}}");
    // 48 + 5 is held at 50. Experience is paid once for the level reached: 50 / 10 picks index 5,
    // the 60, with nothing extra for passing 49.
    ConfigManager::ApplyUpgrade("A", "Mana", 5);
    EXPECT_EQ(StoredSave()["bosses"]["A"]["upgrades"]["Mana"], Json(50));
    EXPECT_EQ(StoredSave()["userStats"]["userExp"], Json(60));
}

TEST(Upgrades, ATimerSurvivesARestartAndIsAppliedOnce) {
    LoadSmallGame(R"(Characters: {A: {skill_1: {unlock: {}}, skill_2: {nameSkill: Beam, unlock: {Spell: 11}},
        skill_3: {unlock: {Spell: 11, Mana: 1}}, skill_4: {nameSkill: Form, unlock: {}}, skill_5: {unlock: {Armor: 1}}}})",
                  "{bosses: {A: {upgrades: {Spell: 10}}}}");
    ConfigManager::StartUpgrading("A", "Spell");
    // Saving the list and building it again stands in for a restart, so the timer must come back
    // from the save.
    ConfigManager::SaveUpgrading();
    ConfigManager::BuildUpgradingList();
    ConfigManager::ReduceUpgradingByVideo("A", "Spell");
    // The upgrade takes 372 seconds and the video removes 300, so this stops one second before the
    // end.
    Clock::Advance(TimeSpan::FromSeconds(372 - 300 - 1));
    ConfigManager::UpdateUpgradingStatus();
    EXPECT_TRUE(ConfigManager::IsUpgradingHero(""));

    Clock::Advance(TimeSpan::FromSeconds(1));
    ConfigManager::UpdateUpgradingStatus();
    EXPECT_FALSE(ConfigManager::IsUpgradingHero("A"));
    EXPECT_EQ(StoredSave()["bosses"]["A"]["upgrades"]["Spell"], Json(11));
    EXPECT_EQ(StoredSave()["upgrading"].Count(), 0);
    // A skill opens when all stats in its unlock map are reached. Spell 11 is enough for skill_2,
    // but skill_3 also wants Mana 1. The fourth and fifth skills report through their own flags
    // below instead of this list.
    EXPECT_EQ(save["bosses"]["A"]["unlockSkill"], Yaml("[true, true, false]"));
    EXPECT_TRUE(save["bosses"]["A"]["isTransUnlocked"].ToBool());
    EXPECT_FALSE(save["bosses"]["A"]["isSonicBlastUnlocked"].ToBool());
}

TEST(Emblems, OnlyADuplicatePaysGold) {
    LoadSmallGame("Game: {emblemDupGold: 50}");
    // Level 0 drops pay nothing and do not count as unlocked, even when repeated. The first level
    // 1 drop unlocks the emblem, and the second pays emblemDupGold.
    const struct { int level, gold, owned; } drops[] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 1}, {1, 50, 1}, {0, 0, 1}};
    for (const auto& [level, gold, owned] : drops) {
        EXPECT_EQ(ConfigManager::AddEmblem("3", level), gold);
        EXPECT_EQ(ConfigManager::GetTotalUnlockedEmblems(), owned);
    }
}

TEST(Account, TheLevelFollowsTheCurve) {
    // No game is loaded here, so the test builds the level requirements itself before asking for
    // levels.
    ConfigManager::CalcAccountLevelReqs();
    // The fraction is the progress between two requirements: level 2 starts at 100 and level 3 at
    // 298, so 199 is 2.5. Negative experience gives 0, and the top is 50.
    const std::pair<int, float> cases[] = {{-5, 0},  {0, 1},      {100, 2},       {199, 2.5f},
                                           {298, 3}, {472, 3.5f}, {646 + 572, 5}, {6000000, 50}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(ConfigManager::GetAccountLevel(exp), level) << exp;
}

TEST(Account, AnOldSavesExperienceIsRebuiltFromItsDeeds) {
    LoadSmallGame(
        R"({Characters: {A: {}, B: {}}, Game: {accountExp: {rankUpHero: [1, 2], upgradeStat: [10, 20], winGalaxy: [1000],
        donePlanet: [10000], doneAchievement: [0, 100000]}}})",
        R"({bosses: {A: {unlocked: true, level: 2, upgrades: {Mana: 11}}, B: {level: 2}},
        galaxy: {S: {planets: {P: {isConquered: true, defeatedEnemies: [a, b]}}}}, achievements: {x: {progress: 1, level: 1}}})");
    // The achievement gives 100000, the planet 10000 and its two enemies 1000 each. Mana's steps
    // from levels 0 to 9 pay 10 each and the step from 10 pays 20, making 120. A's two ranks add 1
    // + 2. B is locked and adds nothing.
    EXPECT_EQ(ConfigManager::CalcAccExp(), 112123);
    save["bosses"]["A"].Set("level", 3);
    // Level 3 needs a third rankUpHero entry, which the table does not have, and the whole result
    // becomes 0 instead of a partial sum.
    EXPECT_EQ(ConfigManager::CalcAccExp(), 0);
    save["userStats"].Set("userExp", 7);
    // Once userExp is set it is returned as it is, without a rebuild.
    EXPECT_EQ(ConfigManager::CalcAccExp(), 7);
}

TEST(Vip, RisesOneLevelAtATime) {
    LoadSmallGame(R"(VIP: {vip1: {cost: 100, reward: {gold: 1}, benefit: {galaxyReward: 1.5}},
        vip2: {cost: 500, reward: {gold: 10}, benefit: {versusLockDur: 20}}, vip3: {cost: 2000}})",
                  "{boughtDiamonds: 600}");
    EXPECT_EQ(ConfigManager::myVIPBenefit.versusLockDur, 30);
    const struct {
        // 600 bought diamonds cover vip1 and vip2 at once, yet each refresh climbs one level and
        // pays that level's reward once. Benefits are replaced, not merged: galaxyReward falls
        // back to 1 at vip2, which does not list it.
        int level, gold;
        float lock, galaxy;
    } calls[] = {{1, 1, 60, 1.5f}, {2, 11, 20, 1}, {2, 11, 20, 1}};
    for (const auto& [level, gold, lock, galaxy] : calls) {
        ConfigManager::RefreshVIP();
        EXPECT_EQ(ConfigManager::myVIPLevel(), level);
        EXPECT_EQ(save["gold"].ToInt(), gold);
        EXPECT_EQ(ConfigManager::myVIPBenefit.versusLockDur, lock);
        EXPECT_EQ(ConfigManager::myVIPBenefit.galaxyReward, galaxy);
    }
}

TEST(VersusCooldown, LocksOutliveARestartUntilTheyEnd) {
    LoadSmallGame();
    ConfigManager::AddVersusCooldown("A");
    Clock::Advance(TimeSpan::FromMinutes(20));
    ConfigManager::AddVersusCooldown("B");
    Clock::Advance(TimeSpan::FromMinutes(10));
    // Dropping the map and taking the stored save plays the restart. A's 30 minutes have just run
    // out, so loading keeps B alone, with 30 - 10 minutes left.
    ConfigManager::versusCooldown.reset();
    ConfigManager::DATA_GAMESAVE = StoredSave();
    ConfigManager::LoadVersusCooldown();
    EXPECT_EQ(ConfigManager::versusCooldown->size(), 1u);
    EXPECT_EQ(ConfigManager::GetVersusCooldown("B"), TimeSpan::FromMinutes(20));

    Clock::Advance(TimeSpan::FromMinutes(20));
    EXPECT_EQ(ConfigManager::GetVersusCooldown("B"), TimeSpan{});
    ConfigManager::SaveVersusCooldown(false);
    // With the flag off, adding a cooldown leaves no entry in the save.
    BufferManager::useVersusCooldown = false;
    ConfigManager::AddVersusCooldown("A");
    EXPECT_FALSE(save.ContainsKey("versusCooldown"));
}
