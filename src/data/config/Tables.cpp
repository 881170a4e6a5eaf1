/*
 * Loads the game's JSON configuration tables into ConfigManager's static members and prepares them
 * for use. NamedTables pairs each static table with its file name, and both LoadTables and
 * FreezeTables walk that list. LoadTables fills the tables first, then reads the tunables, then
 * uses those multipliers to rewrite diamond and gold amounts inside the tables themselves. Later
 * steps depend on earlier ones, so the order of calls matters. CheckTables runs the content rules
 * and turns what they find into one failure.
 */
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

// Unlike the lists below it, this one is not const, so its contents can change while the game
// runs.
std::vector<std::string> ConfigManager::baseHeroIds = {"Goku", "Hulk", "Ironman",    "Frieza",        "GreenArrow",
                                                       "Thor", "Vivi", "Krobelus",   "Dark1",         "Blood1",
                                                       "Ice1", "Zeus", "GokuMaster", "GokuMasterDark"};
const std::vector<std::string> ConfigManager::baseMapIds = {"Map0_2", "Map0_1", "Map1_3", "Map1_2", "Map1_1",
                                                            "Map2_4", "Map2_3", "Map2_2", "Map2_1", "Map3_5",
                                                            "Map3_4", "Map3_3", "Map3_2", "Map3_1"};
// Holds the base maps, the boss maps and also Map3_0, which is in neither of those lists; joining
// the two does not give this one.
const std::vector<std::string> ConfigManager::fullMapIds = {"Map0_2", "Map0_1", "Map0_0", "Map1_3", "Map1_2", "Map1_1",
                                                            "Map1_0", "Map2_4", "Map2_3", "Map2_2", "Map2_1", "Map2_0",
                                                            "Map3_5", "Map3_4", "Map3_3", "Map3_2", "Map3_1", "Map3_0"};
const std::vector<std::string> ConfigManager::bossMapIds = {"Map0_0", "Map1_0", "Map2_0"};
// Spelled like the HeroStatId enumerators that GetUpgradeAmount parses; an id that fails to parse
// there yields an amount of 0.
const std::vector<std::string> ConfigManager::statIds = {"Health", "Mana", "Armor", "Resist", "Melee", "Spell"};
const std::vector<std::string> ConfigManager::heroClasses = {"FIRE", "DARK", "TOXIC", "ICE", "BLOOD", "ELECTRIC"};
// Runs parallel to heroClasses by index, so a class added or moved there needs the same change
// here.
const std::vector<std::string> ConfigManager::heroClassTitles = {"烈焰", "暗影", "剧毒", "寒冰", "鲜血", "雷电"};

namespace {

// Rounds up, so a positive multiplier never turns a positive amount into 0: 1 at 0.5 stays 1, and
// 5 at 1.5 gives 8.
int ScaledUp(const Json& amount, float multiplier) { return CeilToInt(multiplier * amount.ToFloat()); }

void ScaleMember(const Json& record, std::string_view key, float multiplier) {
    if (record.ContainsKey(key)) record.Set(key, ScaledUp(record[key], multiplier));
}

void ScaleSeasonDiamonds(const Json& levels, float multiplier) {
    for (const Json& level : levels.Values()) {
        // Json acts as a handle, so Set on this local value writes into the table. A level without
        // diamonds gets a fresh empty array and the loop does nothing.
        const Json amounts = level.Get("diamond", Json::Array());
        for (int i = 0; i < amounts.Count(); ++i) amounts.Set(i, ScaledUp(amounts[i], multiplier));
    }
}

/// A slot is `[type, id, amount]`.
void ScaleDailyRewardDiamonds(const Json& slots, float multiplier) {
    for (const Json& slot : slots.Values()) {
        if (slot[1].ToString() == "diamond") slot.Set(2, ScaledUp(slot[2], multiplier));
    }
}

}  // namespace

Json ConfigManager::LoadConfig(std::string_view name) {
    const std::string file = Format("{}{}.json", kConfigFolder, name);
    const std::optional<std::string> text = Resources::ReadText(file);
    // Relies on Fail not returning, because the text is dereferenced right after.
    if (!text) Fail("{}: no such table", file);
    return Json::Parse(*text, file);
}

// The pointers let LoadTables assign straight into the static members. The arena file is picked by
// isTest at the time of the call, so that flag has to be set before loading.
std::vector<std::pair<Json*, std::string_view>> ConfigManager::NamedTables() {
    return {
        {&CONFIG_GALAXY, "Galaxy"},
        {&CONFIG_TOOLTIP, "Tooltips"},
        {&CONFIG_HELP, "Help"},
        {&CONFIG_ACHIEVEMENTS, "Achievements"},
        {&CONFIG_Equips, "Equips"},
        {&CONFIG_Game, "Game"},
        {&CONFIG_Tips, "Tips"},
        {&CONFIG_GiftCode, "GiftCode"},
        {&CONFIG_VIP, "VIP"},
        {&CONFIG_Arena, isTest ? "ArenaTest" : "Arena"},
        {&CONFIG_VideoGift, "VideoGift"},
        {&CONFIG_Tutorials, "Tutorial"},
        {&CONFIG_TutorialsGUI, "TutorialGUI"},
        {&CONFIG_Upgrades, "Upgrades"},
        {&CONFIG_IAP, "IAP"},
        {&CONFIG_GachaComponent, "GachaComponent"},
        {&CONFIG_DailyQuest, "DailyQuest"},
        {&CONFIG_DailyReward, "DailyReward"},
        {&CONFIG_AI, "AI"},
        {&CONFIG_CHARACTERS, "Characters"},
        {&CONFIG_SKILLS, "Skills"},
    };
}

void ConfigManager::LoadTables() {
    for (const auto& [table, name] : NamedTables()) *table = LoadConfig(name);
    CalcAccountLevelReqs();
    // Has to come before the two Apply calls, since their multipliers are read from the Game table
    // here.
    LoadTunables();
    aiSkillUnlockPower = ToArrayInt(CONFIG_AI["UnlockSkill"]);
    ApplyDiamondGainMult();
    ApplyGoldCostMult();
    Init_mergedInventoryConfig();
    Init_categorizedInventoryConfig();
    InitCurrencyTypeIcons();
    InitItemIcons();
    InitPromoGroupConfig();
    LoadSkillData();
}

// Works from the same list as loading, so a table added to NamedTables is covered here as well.
// Belongs after LoadTables, which still writes to the tables.
void ConfigManager::FreezeTables() {
    for (const auto& [table, name] : NamedTables()) table->Freeze();
}

// Logs each problem but fails with the first one only: with three problems the message ends in "(2
// more in the log)".
void ConfigManager::CheckTables() {
    const std::vector<std::string> problems = ContentCheck::RunTableRules();
    if (problems.empty()) return;
    for (const std::string& problem : problems) Log::Problem(problem);
    const std::string more = problems.size() > 1 ? Format(" ({} more in the log)", problems.size() - 1) : "";
    Fail("{}{}", problems.front(), more);
}

// Overwrites the amounts in place, so it may run once per load. At a multiplier of 1.5, a 10
// becomes 15, and a second pass over the same table would make it 23.
void ConfigManager::ApplyDiamondGainMult() {
    for (const Json& stage : CONFIG_VideoGift["stage"].Values()) {
        ScaleMember(stage, "diamond", diamondGainMult_VideoGift);
    }
    for (const Json& reward : CONFIG_Game["bonusVideoReward"]["reward"].Values()) {
        ScaleMember(reward, "s_diamond", diamondGainMult_APBonusVideo);
    }
    for (const Json& rank : CONFIG_Arena["rank"].Values()) {
        ScaleSeasonDiamonds(rank["Solo"], diamondGainMult_ArenaSeason);
        ScaleSeasonDiamonds(rank["Team"], diamondGainMult_ArenaSeason);
    }
    for (const Json& pack : CONFIG_Equips["promo_pack"].Values()) {
        ScaleMember(pack["content"], "diamond", diamondGainMult_StorePromo);
    }
    for (const Json& slots : CONFIG_DailyReward["dailyReward"].Values()) {
        ScaleDailyRewardDiamonds(slots, diamondGainMult_DailyReward);
    }
}

void ConfigManager::ApplyGoldCostMult() {
    // Reads useCost without the presence check that ScaleMember makes, so each fragExp entry is
    // expected to have one.
    for (const Json& item : CONFIG_Equips["fragExp"].Values()) {
        item.Set("useCost", ScaledUp(item["useCost"], goldCostMult_UseExpFrag));
    }
}
