/*
 * Holds the JSON tables to the rules of ContentCheck and proves that the rules notice mistakes.
 * One member at a time is spoiled through a resource override, the rules that run at the start are
 * applied, and their report is searched for the expected text with its file and line. Two further
 * checks guard the coverage: a table that the game reads needs a spoiled sample, and a rule that
 * reads a table must run at the start unless it is listed as reading art.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "data/ConfigManager.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

namespace {

// Keeps only the problems placed in a table, one to a line, so an empty text means that the tables
// are sound. Without an argument it runs all rules, not just those of the start.
std::string ProblemsInTables(const std::vector<std::string>& problems = ContentCheck::RunAll()) {
    std::string lines;
    for (const std::string& problem : problems) {
        if (Contains(problem, ": Configs/")) lines += problem + "\n";
    }
    return lines;
}

// One wrong edit to one table, with the words that the check must answer it with.
struct Slip {
    /// The table's name, then the keys or list positions down to the member.
    std::string_view path;
    /// Null removes the member.
    Json value;
    // A part of the expected report, found by a plain search, so it need not be the whole line.
    std::string_view report;
};

// The path's first part: "Skills.small.Ember Shot.multPerSec" belongs to Skills.
std::string TableOf(const Slip& slip) { return Split(slip.path, '.').front(); }

/// What the start's own check finds once the slip is made.
std::string ProblemsAfter(const Slip& slip) {
    // The path is split at each dot, so a key may hold spaces, as "Ember Shot" does, but no dot.
    const std::vector<std::string> keys = Split(slip.path, '.');
    const std::string file = "Configs/" + TableOf(slip) + ".json";
    // Kept as text so that the table can be put back exactly as it was.
    const std::string sound = Resources::ReadText(file).value();
    const Json table = Json::Parse(sound);
    // Copies of a Json share the same data. Assigning to parent below only moves it deeper, while
    // a Set or Remove through it changes the table itself.
    Json parent = table;
    // Skips the table's name and stops one short of the end. For "TutorialGUI.E8.dialogs.0.passTo"
    // it walks E8, dialogs and 0, and leaves passTo as the member to change. In a list the key is
    // read as a position.
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        parent = parent.IsArray() ? parent[TryParseInt(keys[i]).value()] : parent[keys[i]];
    if (slip.value.IsNull()) {
        parent.Remove(keys.back());
    } else if (parent.IsArray()) {
        parent.Set(TryParseInt(keys.back()).value(), slip.value);
    } else {
        parent.Set(keys.back(), slip.value);
    }

    // The rules read the table through Resources, so they meet the changed text as if it were the
    // file's.
    Resources::Override(file, table.ToJson());
    std::string problems = ProblemsInTables(ContentCheck::RunTableRules());
    // Without this the table would stay spoiled for the slips and tests that follow.
    Resources::Override(file, sound);
    return problems;
}

}  // namespace

// The art rules run here as well, but only what they find in a table counts.
TEST(TableRules, TheShippedTablesKeepThem) { EXPECT_EQ(ProblemsInTables(), ""); }

// The start stops on any of these, and its failure screen names the file and line, before a screen reads the table.
TEST(TableRules, ADesignersSlipInAnyTableIsFoundByTheStartWithItsFileAndLine) {
    // The report need not name the place of the edit. Renaming E7.dialogs.2 to "toTheTeam" is
    // reported at E7.dialogs.6, which already has that name, and a wrong Game.armorInitFactor
    // shows up at the hero whose armor it breaks.
    const std::vector<Slip> slips{
        {"Game.armorInitFactor", 0.02, "Characters.Goku: its Armor can reach 1"},
        {"Game.events.ftx2.repeatAfter", nullptr, "Game.events.ftx2: lacks \"repeatAfter\""},
        {"Game.refreshCost.promo", 1.5, "refreshCost.promo: is not a whole number"},
        {"Characters.Thor.meleeBonus", 0.5, "Characters.Thor: its final Melee"},
        {"Characters.Vivi.sonic", "Snow Star", "Vivi.sonic: must name a skill of type \"shield\""},
        {"Characters.GokuMasterDark.awakenFrom", "Goku", "GokuMasterDark: awakenFrom"},
        {"Skills.small.Ember Shot.multPerSec", 1.3, "Ember Shot: a full charge falls short"},
        {"Skills.small.Harpoon.rayHeight", nullptr, "Skills.small.Harpoon: "},
        {"Equips.consumable.heal_2.lsGlory", nullptr, "heal_2: lacks \"lsGlory\""},
        {"Equips.exchange.gold", Json::Object({{"storeCategory", "misc"}}), "exchange.gold: shares its id"},
        {"Equips.exchange.outfit", Json::Object({{"storeCategory", "misc"}}), "outfit: its id puts it in the group"},
        {"Equips.emblem.2.stats.Spell", 5, "emblem.2: must raise exactly Health, Melee"},
        {"VideoGift.stage.3.daimond", 5, "stage.3: \"daimond\" is no currency"},
        {"DailyQuest.quests.spendRep.vars.upgradeStat", "any", "upgradeStat: nothing in play advances"},
        {"Achievements.achievementWinVersus.vars.times", 3, "achievementWinVersus.vars.times: is not a list"},
        {"Galaxy.PYRO.planets.PYRO II.type", "1_3", "PYRO II: its type must be \"1_2\""},
        {"ArenaTest.maxPlayers", 21, "ArenaTest.rank.Bronze: its first level"},
        {"GameSave.consumable", Json::Object(), "GameSave.consumable: its presence alone"},
        {"GameSave.bosses.Zeus.winsAgainst.Galaxy", nullptr, "Zeus.winsAgainst: lacks \"Galaxy\""},
        {"TutorialGUI.E8.dialogs.0.passTo", "teamOfThree", "E8.dialogs.0: passes to \"teamOfThree\""},
        {"TutorialGUI.E7.dialogs.1.passTo", "newHero", "E7.dialogs.1: passes to \"newHero\""},
        {"TutorialGUI.E7.dialogs.2.name", "toTheTeam", "E7.dialogs.6: shares its name"},
        {"TutorialGUI.FirstHero.dialogs.1.glove.side", "Beside", "glove: \"Beside\" is not a known name"},
        {"TutorialGUI.FirstHero.dialogs.2.window.size", Json::Array({300}), "window.size: needs exactly 2"},
        {"TutorialGUI.FirstHero.dialogs.1.glove.at.1", "oops", "glove.at.1: is not a number"},
        {"TutorialGUI.transPresets.top.textSize", "big", "top.textSize: is not a number"},
        {"Tutorial.transPresets.foe.textStretchX.1", "oops", "foe.textStretchX.1: is not a number"},
        {"Tutorial.Level1.dialogs.1.transPreset", "tsak", "transPreset: \"tsak\" is not in"},
        {"Skills.debuff.Cursed.hpPerSecond", "oops", "Cursed.hpPerSecond: is not a number"},
        {"Arena.rank.Legend.Team.2.glory.2", "oops", "Team.2.glory.2: is not a whole number"},
        {"ArenaTest.rank.Legend.Team.2.glory.2", "oops", "Team.2.glory.2: is not a whole number"},
        {"Achievements.achievementTutorialFinish.rewards.diamond", "oops", "rewards.diamond: is not a whole number"},
        {"AI.UnlockSkill", Json::Array({0, 140}), "AI.UnlockSkill: needs exactly 5"},
        {"DailyReward.dailyReward.0", Json::Array(), "dailyReward.0: needs exactly"},
        {"GachaComponent.pack_gold_300.amount", "lots", "pack_gold_300.amount: is not a whole number"},
        {"GiftCode.packs.welcome.gold", "lots", "welcome.gold"},
        {"Tips.content", Json::Array(), "Tips.content: needs at least 1"},
        {"Upgrades.Melee.incr.0", 0, "incr.0: must be above 0"},
        {"VIP.vip2.cost", 0, "vip2: must cost more than the level before"},
    };
    // Gathers the tables that have a slip, so that a table added later without one fails the loop
    // below.
    std::set<std::string> tables;
    for (const Slip& slip : slips) {
        const std::string problems = ProblemsAfter(slip);
        EXPECT_TRUE(Contains(problems, slip.report)) << slip.path << " gave:\n" << problems;
        // Matches a place such as ": Configs/Game.json:12: ". It is static so that the pattern is
        // built once and not for each slip.
        static const std::regex kFileAndLine(R"(: Configs/\w+\.json:\d+: )");
        EXPECT_TRUE(std::regex_search(problems, kFileAndLine)) << slip.path << " names no file and line:\n" << problems;
        tables.insert(TableOf(slip));
    }
    // Tooltips, Help and IAP are loaded and kept, and nothing reads them.
    for (const auto& [table, name] : ConfigManager::NamedTables()) {
        const bool isRead = name != "Tooltips" && name != "Help" && name != "IAP";
        EXPECT_TRUE(!isRead || tables.contains(std::string(name))) << name << " has no slip";
    }
    // These two are asked for by name, whether or not NamedTables lists them.
    EXPECT_TRUE(tables.contains("ArenaTest") && tables.contains("GameSave"));
}

// A rule left out of the start lets a bad table reach the screen that reads it. Only what reads art besides may be.
TEST(TableRules, EveryRuleThatReadsATableRunsAtTheStartUnlessItReadsArtToo) {
    // The rules that may stay out of the start although they read a table. A new rule that reads
    // both tables and art has to be added here by its name.
    const std::set<std::string_view> readsArt{"EveryItemHasAnIcon",      "EveryRankHasABadge",
                                              "EveryHeroHasItsPictures", "EveryFighterAndSkillHasATemplate",
                                              "EveryPlanetHasItsMaps",   "NodeMapsAgreeWithTheDefaultSave"};
    std::set<std::string_view> rulesReadingTables;
    for (const ContentCheck::Reads& reads : ContentCheck::WhatEachRuleReads()) {
        // A rule that reads no table has nothing to prove here.
        if (reads.files.empty()) continue;
        rulesReadingTables.insert(reads.rule);
        EXPECT_TRUE(reads.isTableRule || readsArt.contains(reads.rule))
            << reads.rule << " reads " << Join(std::vector<std::string>(reads.files.begin(), reads.files.end()), ", ")
            << " and is left out of the start";
    }
    // Guards the loop itself: with an empty list of rules, or none that reads a file, it would
    // pass without checking anything.
    EXPECT_TRUE(rulesReadingTables.contains("EveryQuestCanBeFinished"));
}
