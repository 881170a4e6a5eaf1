/*
 * Draws the daily quests, advances them as the player acts and pays account experience when they
 * are finished. RandomizeDailyQuests rolls vars and rewards from CONFIG_DailyQuest. The
 * UpdateDailyQuests methods pick the quests that an action or match counts for and pass them to
 * AdvanceDailyQuest, which updates the counter and calls RewardFinished at the target. Finishing
 * an ordinary quest in turn advances the bonus quest by one.
 */
#include "arena/FirebaseMP.h"
#include "arena/UserStats.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/Goals.h"
#include "data/MatchFacts.h"
#include "data/Utils.h"
#include "engine/Engine.h"

namespace {

constexpr const char* kBonusQuest = "bonus";
constexpr const char* kTutorialQuest = "tutorialQuest1";
constexpr int kBonusExpIndex = 3;
/// The tutorial quest is dated this far ahead, so that no new day replaces it.
constexpr int kTutorialQuestYears = 10;

/// Up to `amount` members of `pool`, each at most once, in the order drawn.
Json DrawMembers(const Json& pool, int amount) {
    const Json drawn = Json::Object();
    for (const int index : Utils::GetRandomIndexes(pool.Count(), amount))
        drawn.Set(pool.GetKeyByIndex(index), pool[index]);
    return drawn;
}

Json DrawRewardRanges(std::string_view poolKey, std::string_view countKey) {
    const Json& table = ConfigManager::CONFIG_DailyQuest;
    return DrawMembers(table[poolKey], Utils::Random2_JsonIntArray(table[countKey]));
}

// Draws an amount from each range, scales it and rounds it: a draw of 10 with factor 1.5 gives 15.
Json RollRewards(const Json& ranges, float factor) {
    const Json rewards = Json::Object();
    for (const auto& [itemId, range] : ranges.Members()) {
        rewards.Set(itemId, RoundToInt(factor * static_cast<float>(Utils::Random2_JsonIntArray(range))));
    }
    return rewards;
}

// A single value is kept as it is. From a list of strings one is picked, while a list of numbers
// is handed over whole as the input for a random number.
Json RollVar(const Json& choices) {
    if (!choices.IsArray()) return choices.Clone();
    return choices[0].IsString() ? GetRandomElement(choices).Clone() : Json(Utils::Random2_JsonIntArray(choices));
}

Json RollQuest(const std::string& id, const Json& definition) {
    const Json vars = Json::Object();
    for (const auto& [key, choices] : definition["vars"].Members()) vars.Set(key, RollVar(choices));

    const Json quest = Json::Object();
    Goals::Begin(quest, id);
    if (definition.ContainsKey("instantRefresh")) quest.Set("instantRefresh", definition["instantRefresh"].ToBool());
    quest.Set("label", definition["label"].ToString());
    quest.Set("vars", vars);
    quest.Set("value", Goals::Describe(definition["value"].ToString(), vars, {"time(s)", "match(es)"}));
    const Json ranges =
        definition.ContainsKey("rewards") ? definition["rewards"] : DrawRewardRanges("questRewards", "numQuestRewards");
    // The var "dif" raises the rewards, so it must be rolled before them. Without it the factor is
    // 1; a "dif" of 1 doubles each amount.
    quest.Set("rewards", RollRewards(ranges, 1 + vars.Get("dif", 0).ToFloat()));
    return quest;
}

// The target is the number of other quests drawn, so the bonus is complete exactly when each of
// them has been finished once.
Json RollBonusQuest(int otherQuests) {
    const Json quest = Json::Object({{"label", "奖金"},
                                     {"rewards", RollRewards(DrawRewardRanges("bonusRewards", "numBonusRewards"), 1)},
                                     {"value", "完成所有其他任务即可获得此奖励 ."},
                                     {"vars", Json::Object({{"times", otherQuests}, {"questsDone", otherQuests}})}});
    Goals::Begin(quest, kBonusQuest);
    return quest;
}

void RewardFinished(const std::string& questId) {
    // The bonus quest stops here. Going on would make it advance itself and count as an ordinary
    // quest in the statistics.
    if (questId == kBonusQuest) {
        ConfigManager::AddAccountExp(AccountExpType::doneDailyQuest, kBonusExpIndex, false);
        return;
    }
    // AdvanceDailyQuest stores the new progress before it calls this, so the count already
    // reflects it. The index starts at zero: with two quests begun it is 1.
    const int begun = CountIf(ConfigManager::dailyQuestsData.Values(),
                              [](const Json& quest) { return quest["progress"].ToInt() >= 1; });
    ConfigManager::AddAccountExp(AccountExpType::doneDailyQuest, begun - 1, false);
    UserStats::AddToMyStats(UserStatType::dailyQuestsDone, 1, true);
    // The tutorial quest is drawn without a bonus quest, in which case this call only logs a
    // warning.
    ConfigManager::AdvanceDailyQuest(kBonusQuest, 1);
    AnalyticManager::ReportEventParam("DailyQuest", {"QuestID", questId});
}

/// Advances every unclaimed quest whose vars pass the test.
template <class Test>
void AdvanceWhere(int times, Test counts) {
    // A change of zero or less is no gain or use, and must not lower a counter.
    if (times <= 0) return;
    for (const auto& [id, quest] : ConfigManager::dailyQuestsData.Members()) {
        if (!Goals::IsClaimed(quest) && counts(quest["vars"])) ConfigManager::AdvanceDailyQuest(id, times);
    }
}

bool HasVar(const Json& vars, std::string_view key, std::string_view value) {
    return vars.ContainsKey(key) && vars[key].ToString() == value;
}

/// By the names that quests use. The facts of a win are missing after a loss.
Json FactsByName(const MatchFacts& match) {
    const std::string playClass = ConfigManager::GetHeroClassName(match.playHero);
    const std::string fightClass = ConfigManager::GetHeroClassName(match.fightHero);
    const Json facts = Json::Object({{"playClass", playClass},
                                     {"playHero", match.playHero},
                                     {"fightClass", fightClass},
                                     {"fightHero", match.fightHero},
                                     {"healthPercLeft", RoundToInt(match.health * 100 / match.maxHealth)},
                                     {"mode", EnumName(match.mode)}});
    if (match.won) {
        facts.Set("winClass", playClass);
        facts.Set("winHero", match.playHero);
        facts.Set("defeatClass", fightClass);
        facts.Set("defeatHero", match.fightHero);
    }
    return facts;
}

// Tells whether a match satisfies one var of a quest. UpdateDailyQuests_AP asks this for each var,
// and all must agree.
bool Meets(const Json& facts, const std::string& key, const Json& wanted) {
    // These two describe the quest's target and reward, not the match.
    if (key == "times" || key == "dif") return true;
    // Must come before the test for "any": a quest for a win with any class still needs
    // "winClass", which a loss does not provide. Vars that no match supplies, such as "gainId" or
    // "questsDone", also fail here, so matches leave those quests alone.
    if (!facts.ContainsKey(key)) return false;
    if (wanted == Json("any") || wanted == Json(0)) return true;
    // The wanted health is a minimum, so 75 left satisfies 50. Other facts must be equal, ignoring
    // case.
    if (key == "healthPercLeft") return facts[key].ToInt() >= wanted.ToInt();
    return ToLower(facts[key].ToString()) == ToLower(wanted.ToString());
}

}  // namespace

// A stored time of zero means that no quests were ever drawn. That first draw gives the tutorial
// quest alone; later ones give the day's quests plus the bonus.
void ConfigManager::RandomizeDailyQuests() {
    const bool isFirstDraw = DATA_GAMESAVE["dailyQuestRandomTime"].ToLong() == 0;
    const Json quests = Json::Object();
    if (isFirstDraw) {
        quests.Set(kTutorialQuest, RollQuest(kTutorialQuest, CONFIG_DailyQuest["specialQuests"][kTutorialQuest]));
    } else {
        const Json drawn = DrawMembers(CONFIG_DailyQuest["quests"], CONFIG_DailyQuest["numQuestsPerDay"].ToInt());
        for (const auto& [id, definition] : drawn.Members()) quests.Set(id, RollQuest(id, definition));
        // Uses the number really drawn, because a small pool can yield fewer than the configured
        // amount.
        quests.Set(kBonusQuest, RollBonusQuest(drawn.Count()));
    }
    dailyQuestsData = quests;
    DATA_GAMESAVE.Set("dailyQuests", quests);
    DATA_GAMESAVE.Set("dailyQuestRandomTime",
                      FirebaseMP::Today().AddYears(isFirstDraw ? kTutorialQuestYears : 0).Ticks());
    DATA_GAMESAVE.Set("freshDailyQuests", true);
}

void ConfigManager::AdvanceDailyQuest(const std::string& questId, int times) {
    if (!dailyQuestsData.ContainsKey(questId)) {
        Log::Warning("No such quest id in the list: " + questId);
        return;
    }
    const Json quest = dailyQuestsData[questId];
    const int target = Goals::Target(quest);
    // A quest at its target takes no more progress, which keeps its finishing reward from being
    // paid again.
    if (quest["timesDone"].ToInt() >= target) return;

    const int done = AddOrSetInt(quest, "timesDone", times);
    // Must be stored before RewardFinished, which reads the progress of all quests.
    quest.Set("progress", Goals::Progress(done, target));
    if (done >= target) RewardFinished(questId);
    Log::Info(Format(">>>> AdvanceDailyQuest {} done {}/{}", questId, done, target));
}

void ConfigManager::UpdateDailyQuests_GainItem(const std::string& gainId, int times) {
    AdvanceWhere(times, [&](const Json& vars) { return HasVar(vars, "gainId", gainId); });
}

void ConfigManager::UpdateDailyQuests_UseItem(const std::string& useId, int times) {
    AdvanceWhere(times, [&](const Json& vars) { return HasVar(vars, "useId", useId); });
}

// A quest may name one stat or accept "any"; the other item updates need an exact id.
void ConfigManager::UpdateDailyQuests_UpgradeStat(const std::string& upgradeStatId, int times) {
    AdvanceWhere(times, [&](const Json& vars) {
        return HasVar(vars, "upgradeStat", "any") || HasVar(vars, "upgradeStat", upgradeStatId);
    });
}

void ConfigManager::UpdateDailyQuests_AP(const MatchFacts& match) {
    const Json facts = FactsByName(match);
    AdvanceWhere(1, [&](const Json& vars) {
        return std::ranges::all_of(vars.Keys(), [&](const std::string& key) { return Meets(facts, key, vars[key]); });
    });
}

bool ConfigManager::CheckUnclaimedDailyQuest() { return Goals::AnyToClaim(dailyQuestsData); }

void ConfigManager::SortDailyQuest() { dailyQuestsData = Goals::SortedForDisplay(dailyQuestsData); }
