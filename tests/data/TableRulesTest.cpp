#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Resources.h"

namespace {

std::string ProblemsInTables() {
    std::string lines;
    for (const std::string& problem : ContentCheck::RunAll()) {
        if (Contains(problem, ": Configs/")) lines += problem + "\n";
    }
    return lines;
}

struct Slip {
    /// The table's name, then the keys or list positions down to the member.
    std::string_view path;
    /// Null removes the member.
    Json value;
    std::string_view report;
};

std::string ProblemsAfter(const Slip& slip) {
    const std::vector<std::string> keys = Split(slip.path, '.');
    const std::string file = "Configs/" + keys.front() + ".json";
    const std::string sound = Resources::ReadText(file).value();
    const Json table = Json::Parse(sound);
    Json parent = table;
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        parent = parent.IsArray() ? parent[TryParseInt(keys[i]).value()] : parent[keys[i]];
    if (slip.value.IsNull()) {
        parent.Remove(keys.back());
    } else {
        parent.Set(keys.back(), slip.value);
    }

    Resources::Override(file, table.ToJson());
    std::string problems = ProblemsInTables();
    Resources::Override(file, sound);
    return problems;
}

}  // namespace

TEST(TableRules, TheShippedTablesKeepThem) { EXPECT_EQ(ProblemsInTables(), ""); }

TEST(TableRules, ADesignersSlipIsReportedWithItsPlace) {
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
    };
    for (const Slip& slip : slips) {
        const std::string problems = ProblemsAfter(slip);
        EXPECT_TRUE(Contains(problems, slip.report)) << slip.path << " gave:\n" << problems;
    }
}
