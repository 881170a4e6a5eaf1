// Every daily quest and achievement can be finished, and pays something that exists.

#include <algorithm>
#include <array>

#include "data/Achievement.h"
#include "data/ConfigManager.h"
#include "data/HeroClass.h"
#include "data/checks/Goods.h"
#include "engine/core/Lists.h"

namespace {

/// Stat upgrades are not among them: the power-up screen tells no quest.
constexpr std::array<std::string_view, 14> kCountedVars{
    "times",   "dif",        "gainId",      "useId",     "playClass",  "winClass",       "playHero",
    "winHero", "fightClass", "defeatClass", "fightHero", "defeatHero", "healthPercLeft", "mode"};

// These kinds may stay in the table only with zero records, which CheckRecordCount enforces.
constexpr std::array kNeverUpdated{Achievement::achievementUpgradeHeroEntry,
                                   Achievement::achievementUpgradeHeroAdvanced,
                                   Achievement::achievementUpgradeHeroExpert, Achievement::achievementRelativeTeam};
constexpr std::array kSingleStep{Achievement::achievementTutorialFinish, Achievement::achievementClassCollectAll,
                                 Achievement::achievementNobodyLikesAds};

void CheckRewardPool(const TableEntry& pool, const Goods& goods) {
    for (const TableEntry& amounts : pool.Children()) {
        goods.ExpectGood(pool, amounts.Key());
        amounts.ExpectRange();
    }
}

void CheckQuestChoice(const TableEntry& choice, std::string_view var, bool isShown, const Goods& goods) {
    const std::string value = choice.Text();
    if (var == "gainId" || var == "useId") goods.ExpectGood(choice, value);
    choice.Expect(var != "mode" || ToLower(value) != "arena", "no player can enter the arena");
    // The test on "Hero" covers playHero, winHero, fightHero and defeatHero. If the quest's text
    // does not show the value, it is not held to the list of heroes.
    if (isShown && Contains(var, "Hero")) {
        choice.Expect(Contains(ConfigManager::baseHeroIds, value), "is shown as a name, so it must be a hero");
    }
}

void CheckQuest(const TableEntry& quest, const Goods& goods) {
    quest.ExpectTexts("label value");
    quest["vars"].ExpectKeys("times");
    for (const TableEntry& var : quest["vars"].Children()) {
        var.Expect(Contains(kCountedVars, var.Key()), "nothing in play advances such a quest");
        // The text shows a variable through its name in braces, so "{winHero}" in the value makes
        // the choices of winHero visible to the player.
        const bool isShown = Contains(quest["value"].Text(), "{" + var.Key() + "}");
        // A variable is either one value or a list to choose from. Wrapping the single value in a
        // list of one lets the same loop serve both.
        for (const TableEntry& choice : var.IsList() ? var.Children() : std::vector{var}) {
            CheckQuestChoice(choice, var.Key(), isShown, goods);
        }
    }
    CheckRewardPool(quest.Optional("rewards"), goods);
    // Comparing the two truths checks both directions at once: the flag missing from
    // tutorialQuest1 fails, and so does the flag on another quest.
    quest.Expect(quest.Optional("instantRefresh").Flag() == (quest.Key() == "tutorialQuest1"),
                 "the tutorial quest, and only it, has instantRefresh");
}

// An achievement without "clones" has one record.
int RecordCount(const TableEntry& achievement) { return achievement.Has("clones") ? achievement["clones"].Int() : 1; }

void CheckRecordCount(Achievement kind, const TableEntry& achievement) {
    const int records = RecordCount(achievement);
    if (kind == Achievement::achievementDefeatHero) {
        achievement.Expect(records == Count(ConfigManager::baseHeroIds), "needs a record for every hero");
    } else if (kind == Achievement::achievementClassCollect) {
        achievement.Expect(records == kHeroClassCount, "needs a record for every class");
        for (const TableEntry& name : achievement["vars"]["class"].Children()) {
            // The names are matched to the classes by position, and only the case of the letters
            // may differ.
            name.Expect(ToUpper(name.Text()) == At(ConfigManager::heroClasses, name.Position()), "is out of order");
        }
    } else if (Contains(kSingleStep, kind)) {
        // These kinds need no list of goals under "times", unlike the ones in the branch below.
        achievement.Expect(records == 1, "needs exactly one record");
    } else {
        achievement["vars"]["times"].ExpectCount(records);
        // A kind that is never updated passes with "clones" set to 0 and fails with one record or
        // more.
        achievement.Expect(records == 0 || !Contains(kNeverUpdated, kind), "nothing in play advances it");
    }
}

void CheckPerRecordLists(const TableEntry& values, int records) {
    for (const TableEntry& value : values.Children()) {
        // A plain value holds for all records and needs no count. With 5 records a list must have
        // exactly 5 entries.
        if (value.IsList()) value.ExpectCount(records);
    }
}

/// A reward or a goal is one whole number for every record, or a list of one a record.
void CheckPerRecordAmounts(const TableEntry& values) {
    for (const TableEntry& value : values.Children()) {
        // The numbers are not used; reading each one as an integer is the check.
        for (const TableEntry& amount : value.IsList() ? value.Children() : std::vector{value}) amount.Int();
    }
}

}  // namespace

TABLE_RULE(EveryQuestCanBeFinished) {
    const Goods goods(check);
    const TableEntry table(check, "DailyQuest");
    table.ExpectRanges("numQuestRewards numBonusRewards");
    CheckRewardPool(table["questRewards"], goods);
    CheckRewardPool(table["bonusRewards"], goods);
    CheckQuest(table["specialQuests"]["tutorialQuest1"], goods);
    for (const TableEntry& quest : table["quests"].Children()) CheckQuest(quest, goods);

    // The bonus quest pays the fourth amount whatever the number of quests.
    constexpr int kBonusAmounts = 4;
    // With 3 quests a day the larger value is 4, and with 5 it is 6. With 2 it stays at 4, because
    // the bonus amount is still read from the fourth place.
    const int amounts = std::max(kBonusAmounts, table["numQuestsPerDay"].Int() + 1);
    TableEntry(check, "Game")["accountExp"]["doneDailyQuest"].ExpectAtLeast(amounts);
}

TABLE_RULE(EveryAchievementCanBeEarned) {
    const Goods goods(check);
    const TableEntry table(check, "Achievements");
    const TableEntry experience = TableEntry(check, "Game")["accountExp"]["doneAchievement"];
    // The enum leads the loop, so each of its values needs a record in the table, while a record
    // without an enum value is not visited.
    for (const Achievement kind : EnumValues<Achievement>()) {
        const TableEntry achievement = table[EnumName(kind)];
        const int records = RecordCount(achievement);
        achievement.ExpectKeys("label value");
        CheckRecordCount(kind, achievement);
        // CheckPerRecordLists looks only one level deep, so the lists inside vars and rewards need
        // passes of their own.
        for (const TableEntry& values : {achievement, achievement["vars"], achievement["rewards"]}) {
            CheckPerRecordLists(values, records);
        }
        for (const std::string& id : achievement["rewards"].Keys()) goods.ExpectGood(achievement, id);
        CheckPerRecordAmounts(achievement["rewards"]);
        // All kinds share this one list of amounts, so it must be as long as the largest number of
        // records that any kind has.
        experience.ExpectAtLeast(records);
    }
}
