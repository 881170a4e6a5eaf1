/*
 * Turns the definitions of CONFIG_ACHIEVEMENTS into saved records, tracks their progress and picks
 * the ones to show. FreshAchievements makes one record per clone, and BuildAchievements stores the
 * set in a save that has none. Methods that read or change progress go through Records, which
 * builds the data on first use. SetAchievementProgress calls Unlock when a counter reaches its
 * target.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "data/Goals.h"
#include "engine/Engine.h"
#include "menus/notices/CornerNotification.h"

namespace {

/// A definition gives either one value for all its records or a list with one each.
Json ValueFor(int position, const Json& value) { return (value.IsArray() ? value[position] : value).Clone(); }

// A var given as "all" under a key containing "Hero" becomes the base hero at this position, so
// that each clone gets its own. Under another key "all" is left out.
Json VarsFor(int position, const Json& definition) {
    const Json vars = Json::Object();
    for (const auto& [key, value] : definition.Get("vars", Json::Object()).Members()) {
        if (value != Json("all")) {
            vars.Set(key, ValueFor(position, value));
        } else if (Contains(key, "Hero")) {
            vars.Set(key, At(ConfigManager::baseHeroIds, position));
        }
    }
    if (!vars.ContainsKey("times")) vars.Set("times", 1);
    return vars;
}

std::string DescriptionFrom(const std::string& text, const Json& vars) {
    if (!Contains(text, "{")) return text;
    return Goals::Describe(text, vars, {"time(s)", "match(es)", "round(s)", "emblem(s)", "hero(es)"});
}

// The position is both the level and the end of the id, so kind "win" at position 2 becomes
// "win2".
Json BuildRecord(const std::string& kind, int position, const Json& definition) {
    const bool isTier = definition.Get("ordered", false).ToBool();
    const Json record = Json::Object();
    Goals::Begin(record, kind + ToText(position));
    record.Set("configId", kind);
    record.Set("level", position);
    // Only the first record takes its requirement from the definition. In an ordered kind each
    // later one requires the record before it: "win2" waits for "win1".
    if (position == 0 && definition.ContainsKey("requires")) record.Set("requires", definition["requires"].ToString());
    if (position > 0 && isTier) record.Set("requires", kind + ToText(position - 1));

    const std::string label = ValueFor(position, definition["label"]).ToString();
    // Tiers that share one label are told apart by a Roman number, so position 1 adds "II". A list
    // of labels is used as written.
    record.Set("label", isTier && !definition["label"].IsArray() ? label + " " + ToRoman(position + 1) : label);
    record.Set("vars", VarsFor(position, definition));
    // The text is filled from the record's vars, so those must be set first.
    record.Set("value", DescriptionFrom(definition["value"].ToString(), record["vars"]));
    record.Set("rewards", Json::Object());
    for (const auto& [itemId, amount] : definition["rewards"].Members())
        record["rewards"].Set(itemId, ValueFor(position, amount));
    return record;
}

Json Records() {
    if (ConfigManager::achievementsData.IsNull()) ConfigManager::BuildAchievements();
    return ConfigManager::achievementsData;
}

void Unlock(const std::string& achId, const Json& record) {
    const std::string label = record["label"].ToString();
    Log::Info("UNLOCKED ACHIEVEMENT: " + achId);
    if (const auto notice = CornerNotification::instance())
        notice->Show(ToUpper(label), "成就解锁", ConfigManager::kNoticeSeconds);
    ConfigManager::AddAccountExp(AccountExpType::doneAchievement, record["level"].ToInt(), false);
    AnalyticManager::ReportEventParam("成就完成", {"AchievementID", achId, "Label", label});
}

}  // namespace

Json ConfigManager::FreshAchievements() {
    const Json records = Json::Object();
    for (const auto& [kind, definition] : CONFIG_ACHIEVEMENTS.Members()) {
        const int clones = definition.Get("clones", 1).ToInt();
        for (int position = 0; position < clones; ++position)
            records.Set(kind + ToText(position), BuildRecord(kind, position, definition));
    }
    return records;
}

// A save that already has achievements keeps them with their progress, so changed definitions do
// not reach it here.
void ConfigManager::BuildAchievements() {
    if (!DATA_GAMESAVE.ContainsKey("achievements")) {
        const Json records = FreshAchievements();
        DATA_GAMESAVE.Set("achievements", records);
        Log::Info("BUILT ACHIEVEMENTS: \n" + records.ToPrettyJson());
    }
    achievementsData = DATA_GAMESAVE["achievements"];
}

void ConfigManager::SetAchievementProgress(const std::string& achId, int timesDone) {
    try {
        const Json record = Records()[achId];
        // A finished record stays finished when its counter falls, so that its reward is neither lost nor paid twice.
        if (!Goals::IsFinished(record)) {
            const int progress = Goals::Progress(timesDone, Goals::Target(record));
            // Runs only on the step that first reaches the target, since a finished record does
            // not get this far.
            if (progress == Goals::kFinished) Unlock(achId, record);
            record.Set("progress", progress);
        }
        record.Set("timesDone", timesDone);
    } catch (const Error& error) {
        Log::Problem(Format("SET ACHIEVEMENT PROGRESS EXCEPTION: {}", error.what()));
    }
}

void ConfigManager::SortAchievements() { achievementsData = Goals::SortedForDisplay(Records()); }

// A record with a requirement is listed only once that one is finished, which reveals ordered
// tiers one after another.
Json ConfigManager::BuildAchievementsListData() {
    SortAchievements();
    achievementsListData = Json::Array();
    for (const Json& record : achievementsData.Values()) {
        if (!record.ContainsKey("requires") || CheckFinishedAchievement(record["requires"].ToString()))
            achievementsListData.Add(record);
    }
    return achievementsListData;
}

bool ConfigManager::CheckFinishedAchievement(const std::string& achId) { return Goals::IsFinished(Records()[achId]); }

bool ConfigManager::CheckUnclaimedAchievement() { return Goals::AnyToClaim(Records()); }

// Takes the kind without a position and finds the highest tier whose target is met. With targets
// 1, 5 and 10 and 7 times done, the level steps down from 2 to 1. Below the first target, or with
// no targets, it is 0.
int ConfigManager::GetAchievementLevel(const std::string& achId, int timesDone) {
    const std::vector<int> targets = ToArrayInt(CONFIG_ACHIEVEMENTS[achId].Get("vars").Get("times"));
    int level = std::max(Count(targets) - 1, 0);
    while (level > 0 && timesDone < At(targets, level)) --level;
    return level;
}
