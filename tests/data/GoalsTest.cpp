/*
 * Checks how daily quests and achievements are built from the config tables, advanced by game
 * events and paid, by reading the records left in the save. Except for the sorting test, each test
 * loads a small game through DrawQuests or LoadAchievements, which set the tables and the saved
 * keys together. ConfigManager's update calls then change the records, and the tests look at
 * progress, texts, rewards and account experience.
 */
#include "data/Goals.h"

#include "data/MatchFacts.h"
#include "support/SmallGame.h"

namespace {

// A reference, so it shows every later load and update without being read again.
const Json& save = ConfigManager::DATA_GAMESAVE;

/// Draws a day on which every quest of `quests` is up.
void DrawQuests(std::string_view quests,
                std::string_view savedKeys = "{dailyQuestRandomTime: 1, userStats: {dailyQuestsDone: 0}}") {
    // Doubled braces are literal ones for Format; the single pair takes `quests`. Nine quests a
    // day is more than any test defines, so all of them are drawn, and ranges such as [5, 5] leave
    // the rewards no room for chance.
    LoadSmallGame(Format(R"(
Characters: {{Fire: {{name: Ember, type: 0}}, Ice: {{name: Rime, type: 3}}}}
Game: {{accountExp: {{doneDailyQuest: [1, 10, 100, 1000]}}}}
DailyQuest:
  quests: {}
  specialQuests: {{tutorialQuest1: {{label: T, value: Play, vars: {{times: 1}}, instantRefresh: true}}}}
  numQuestsPerDay: 9
  numQuestRewards: [1, 1]
  questRewards: {{gold: [5, 5]}}
  numBonusRewards: [3, 3]
  bonusRewards: {{diamond: [7, 7]}}
)",
                         quests),
                  savedKeys);
    ConfigManager::RandomizeDailyQuests();
}

// The text lands between double quotes in the YAML, so it must not contain one itself.
void DrawQuestWith(std::string_view vars, std::string_view text = "x") {
    DrawQuests(Format(R"({{q: {{label: Q, value: "{}", vars: {}}}}})", text, vars));
}

// Progress is a whole percentage from 0 to 100, not the count, which is kept in timesDone.
int ProgressOf(std::string_view section, std::string_view id) { return save[section][id]["progress"].ToInt(); }
int AccountExp() { return save["userStats"]["userExp"].ToInt(); }

// The tables give nine records: three tiers of wins, one for gold, two heroes, one team and two
// classes. The saved keys hold the counts that the update calls read later.
void LoadAchievements() {
    LoadSmallGame(R"yaml(
Characters: {A: {name: Ash, type: 0}, B: {name: Bolt, type: 5}}
Game: {accountExp: {doneAchievement: [1, 10, 100]}}
Achievements:
  achievementWinVersus: {label: Duellist, clones: 3, ordered: true, vars: {times: [1, 5, 14]}, value: "Win {times} round(s)", rewards: {gold: [1, 2, 3], rep: 9}}
  achievementGoldMiner: {label: Miner, vars: {times: [10000]}, value: Dig, rewards: {}}
  achievementDefeatHero: {label: [One, Two], clones: 2, vars: {defeatHero: all, mode: all}, value: "Beat {defeatHero}", rewards: {}}
  achievementRelativeTeam: {label: Kin, vars: {heroGroup: [A|B]}, value: "Team {heroGroup}", rewards: {}}
  achievementClassCollect: {label: Class, clones: 2, vars: {class: [fire, dark], times: 2}, value: Own, rewards: {}}
)yaml",
                  "{versusWins: 7, teamHeroes: [B, A], bosses: {A: {unlocked: true}, B: {winsAgainst: {Galaxy: 1}}}}");
}

}  // namespace

TEST(DailyQuests, ANewPlayerGetsOnlyTheTutorialQuest) {
    // Empty saved keys stand for the new player; the default ones would lead to an ordinary draw.
    DrawQuests("{q: {label: Q, value: x, vars: {times: 1}}}", "{}");
    EXPECT_EQ(save["dailyQuests"].Keys(), std::vector<std::string>{"tutorialQuest1"});
    // The tutorial draw stores a date ten years past the day that the ordinary draw below stores.
    EXPECT_EQ(ConfigManager::GetSavedDate("dailyQuestRandomTime"), DateTime(2036, 1, 1));

    ConfigManager::RandomizeDailyQuests();
    EXPECT_EQ(save["dailyQuests"].Keys(), (std::vector<std::string>{"q", "bonus"}));
    EXPECT_EQ(save["dailyQuests"]["bonus"]["rewards"], Yaml("{diamond: 7}"));
    EXPECT_EQ(ConfigManager::GetSavedDate("dailyQuestRandomTime"), DateTime(2026, 1, 1));
}

TEST(DailyQuests, DrawnVarsFillTheTextAndScaleTheReward) {
    // The gold is the base of 5 times 1 + dif, with halves going to the even number: 7.5 gives 8
    // and 2.5 gives 2. The plural ending in brackets is dropped for 1 and kept otherwise, and a
    // full stop is added only where the text has none.
    const struct {
        const char *vars, *text, *shown;
        int gold;
    } cases[] = {{"{times: [1, 1]}", "Win {times} match(es)", "Win 1 match.", 5},
                 {"{times: 11, dif: 0.5}", "Win {times} match(es).", "Win 11 matches.", 8},
                 {"{times: 3, winHero: [Ice], dif: -0.5}", "{winHero} {times} time(s)", "Rime 3 times.", 2},
                 {"{times: 3, useId: rep}", "用 {useId}。", "用 reputation point。", 5}};
    for (const auto& [vars, text, shown, gold] : cases) {
        DrawQuestWith(vars, text);
        EXPECT_EQ(save["dailyQuests"]["q"]["value"].ToString(), shown);
        EXPECT_EQ(save["dailyQuests"]["q"]["rewards"]["gold"].ToInt(), gold);
    }
}

TEST(DailyQuests, NearlyDoneIsNotDoneAndFinishingPaysOnce) {
    DrawQuests(
        "{a: {label: A, value: x, vars: {times: 1000, gainId: gold}}, b: {label: B, value: x, vars: {times: 2, "
        "upgradeStat: any}}}");
    // Spending gold must not count towards a quest for gaining it.
    ConfigManager::UpdateDailyQuests_UseItem("gold", 5000);
    ConfigManager::UpdateDailyQuests_GainItem("gold", 996);
    // 996 of 1000 is 99.6 percent, cut down to 99 so that 100 always means done.
    EXPECT_EQ(ProgressOf("dailyQuests", "a"), 99);
    EXPECT_FALSE(ConfigManager::CheckUnclaimedDailyQuest());

    // The first 9 brings the count to 1005 and finishes the quest; the second is ignored, so
    // neither the count nor the experience moves again.
    ConfigManager::UpdateDailyQuests_GainItem("gold", 9);
    ConfigManager::UpdateDailyQuests_GainItem("gold", 9);
    EXPECT_EQ(save["dailyQuests"]["a"]["timesDone"], Json(1005));
    EXPECT_TRUE(ConfigManager::CheckUnclaimedDailyQuest());
    EXPECT_EQ(AccountExp(), 1);

    // This finishes the last open quest, and the bonus completes with it. Experience rises by
    // 1100, the sum of the 100 and 1000 entries of doneDailyQuest.
    ConfigManager::UpdateDailyQuests_UpgradeStat("Mana", 2);
    EXPECT_EQ(ProgressOf("dailyQuests", "bonus"), 100);
    EXPECT_EQ(AccountExp(), 1101);
}

TEST(DailyQuests, AMatchCountsWhenEveryVarFits) {
    // The match is a Galaxy game of Fire against Ice that ends with 300 of 600 health. That is 50
    // percent, enough for 50 but not for 51. The mode is compared without regard to case, dif is
    // no condition, winHero needs a win, and a gainId quest is not moved by a match.
    const struct {
        const char* vars;
        bool won, counts;
    } cases[] = {{"dif: 1", false, true},
                 {"mode: GALAXY", false, true},
                 {"mode: Versus", true, false},
                 {"winHero: any", false, false},
                 {"winHero: any", true, true},
                 {"defeatClass: ice, playHero: Fire", true, true},
                 {"defeatClass: ice, playHero: Ice", true, false},
                 {"healthPercLeft: 50", false, true},
                 {"healthPercLeft: 51", true, false},
                 {"gainId: gold", true, false}};
    for (const auto& [vars, won, counts] : cases) {
        DrawQuestWith(Format("{{times: 2, {}}}", vars));
        ConfigManager::UpdateDailyQuests_AP({GameType::Galaxy, "Fire", "Ice", won, 300, 600});
        // One match out of two times gives 50, which also leaves the bonus untouched.
        EXPECT_EQ(ProgressOf("dailyQuests", "q"), counts ? 50 : 0) << vars;
        EXPECT_EQ(ProgressOf("dailyQuests", "bonus"), 0);
    }
}

TEST(Goals, AreShownClaimableFirstAndClaimedLast) {
    // The claimed record comes first and has full progress, so only its flag can send it to the
    // end.
    const Json records = Yaml(R"({claimed: {isClaimed: true, progress: 100}, fresh: {isClaimed: false, progress: 0},
        low: {isClaimed: false, progress: 10}, high: {isClaimed: false, progress: 90}, done: {isClaimed: false, progress: 100}})");
    const Json sorted = Goals::SortedForDisplay(records);
    EXPECT_EQ(Join(sorted.Keys(), " "), "done high low fresh claimed");
    // The sorted list has to hold the same record, not an equal copy.
    EXPECT_TRUE(sorted["low"].IsSame(records["low"]));
}

TEST(Achievements, ADefinitionBuildsARecordForEachTierOrHero) {
    LoadAchievements();
    // Tiers are numbered from 0, and an ordered one requires the tier before it. A list gives each
    // tier its own entry while a single value is shared, so tier 2 earns gold 3 and rep 9. Missing
    // times become 1, and "Dig", with nothing to fill in, gets no full stop.
    const struct {
        const char *id, *key, *value;
    } cases[] = {{"achievementWinVersus0", "value", "Win 1 round."},
                 {"achievementWinVersus2", "label", "Duellist III"},
                 {"achievementWinVersus2", "requires", "achievementWinVersus1"},
                 {"achievementWinVersus2", "rewards", "{gold: 3, rep: 9}"},
                 {"achievementDefeatHero1", "label", "Two"},
                 {"achievementDefeatHero1", "vars", "{defeatHero: B, times: 1}"},
                 {"achievementDefeatHero1", "value", "Beat Bolt."},
                 {"achievementRelativeTeam0", "value", "Team Ash and Bolt."},
                 {"achievementGoldMiner0", "value", "Dig"}};
    for (const auto& [id, key, value] : cases) EXPECT_EQ(save["achievements"][id][key], Yaml(value)) << id;
    EXPECT_EQ(save["achievements"].Count(), 9);
    // Two of the nine are held back: the second and third win tiers, whose required tier is not
    // done yet.
    EXPECT_EQ(ConfigManager::BuildAchievementsListData().Count(), 7);
}

TEST(Achievements, EachKindFollowsItsOwnCount) {
    using enum Achievement;
    LoadAchievements();
    ConfigManager::UpdateAchievement(achievementWinVersus);
    ConfigManager::UpdateAchievement(achievementDefeatHero, -1);
    ConfigManager::UpdateAchievement(achievementDefeatHero, 1);
    ConfigManager::UpdateAchievement(achievementRelativeTeam);
    ConfigManager::UpdateAchievement(achievementClassCollect, 0);
    std::vector<int> progress;
    for (const Json& record : save["achievements"].Values()) progress.push_back(record["progress"].ToInt());
    // Seven wins against targets of 1, 5 and 14 give 100, 100 and 50. Hero B has its one win, the
    // team matches although it is saved in the other order, and one fire hero of two gives 50. The
    // last class record was not updated.
    EXPECT_EQ(progress, (std::vector{100, 100, 50, 0, 0, 100, 100, 50, 0}));
    // With the first two tiers done, no win tier is held back any more.
    EXPECT_EQ(ConfigManager::BuildAchievementsListData().Count(), 9);
}

TEST(Achievements, UnlockExactlyOnceAtTheTarget) {
    LoadAchievements();
    // Each call replaces the count, so 3333 after 9960 lowers progress from 99 to 33. Once 10000
    // has unlocked the record, a count of 1 is still stored, but progress stays at 100 and
    // experience is not paid again.
    const struct {
        int count, progress, exp;
    } steps[] = {{9960, 99, 0}, {3333, 33, 0}, {10000, 100, 1}, {1, 100, 1}, {20000, 100, 1}};
    for (const auto& [count, progress, exp] : steps) {
        ConfigManager::SetAchievementProgress("achievementGoldMiner0", count);
        EXPECT_EQ(ProgressOf("achievements", "achievementGoldMiner0"), progress);
        EXPECT_EQ(save["achievements"]["achievementGoldMiner0"]["timesDone"].ToInt(), count);
        EXPECT_EQ(AccountExp(), exp);
    }
    // An id without a record in the save must be accepted quietly.
    EXPECT_NO_THROW(ConfigManager::SetAchievementProgress("addedToTheTableLater0", 1));
}
