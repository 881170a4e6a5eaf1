// What the stat model, the roster and the power-up screen ask of the Characters and Upgrades tables.

#include <algorithm>
#include <set>

#include "data/ConfigManager.h"
#include "data/HeroClass.h"
#include "data/Rarity.h"
#include "data/checks/TableEntry.h"
#include "engine/core/Lists.h"

namespace {

constexpr int kSkillCards = 5;
constexpr int kRatingBarSteps = 10;
// One step for every ten upgrade levels and one for rank 0, so a maximum of 100 would give 11.
constexpr int kUpgradeRanks = ConfigManager::maxUpgradeLevel / 10 + 1;

void CheckRatingBars(const TableEntry& hero) {
    for (const char* key : {"Attack", "Defense", "Range", "Combo_Skills", "Area_Control", "Control_Difficulty"}) {
        const TableEntry bar = hero[key];
        // A rating of 0 fails, as it would leave the bar empty, while a rating of 10 just fits.
        // Fractions are allowed.
        bar.Expect(bar.Number() > 0 && bar.Number() <= kRatingBarSteps, "does not fit its bar");
    }
}

void CheckSkillCards(const TableEntry& hero) {
    // The keys count from 1, so the cards are skill_1 to skill_5.
    for (int number = 1; number <= kSkillCards; ++number) {
        const TableEntry card = hero[Format("skill_{}", number)];
        card.ExpectTexts("nameSkill info");
        for (const TableEntry& need : card["unlock"].Children()) {
            need.Expect(Contains(ConfigManager::statIds, need.Key()), "is no stat that can be upgraded");
            need.Expect(need.Int() <= ConfigManager::maxUpgradeLevel, "can never be reached");
        }
    }
    const TableEntry second = hero["skill_2"]["unlock"];
    // The count is tested first, so the entry at index 0 is read only when there is exactly one.
    // Which stat it names is left open.
    second.Expect(second.Count() == 1 && second[0].Int() == 1, "must be one step, which the menu tutorial buys");
}

// Finds the largest raise that any single emblem gives to the stat, as a fraction: 5, 12 and 8
// percent give 0.12. The search starts at 0, so without emblems the rate is 0.
float BestEmblemRate(const TableEntry& emblems, std::string_view stat) {
    float percent = 0;
    for (const TableEntry& emblem : emblems.Children()) percent = std::max(percent, emblem["stats"][stat].Number());
    return percent / 100;
}

}  // namespace

TABLE_RULE(EveryCharacterHasStats) {
    const TableEntry characters(check, "Characters");
    characters.ExpectKeys("HellPortal");
    for (const TableEntry& character : characters.Children()) {
        character.ExpectTexts("name");
        // The type is stored as a number that indexes heroClasses, so it must lie within that
        // list.
        character["type"].Expect(HasIndex(ConfigManager::heroClasses, character["type"].Int()), "is no class");
        character.ExpectNameOf<Rarity>(character["rare"].Text());
        for (const std::string& stat : ConfigManager::statIds) character.ExpectPositives(ToLower(stat) + "Bonus");
        for (const std::string stat : {"Melee", "Spell"}) {
            // The bonus is a factor around 1, and only its distance from 1 is added to the stat. A
            // Melee of 0.2 with a bonus of 0.9 leaves 0.1 and passes; with 0.8 nothing is left to
            // break a shield with.
            const float lowest = character[stat].Number() + character[ToLower(stat) + "Bonus"].Number() - 1;
            character.Expect(lowest > 0, "its final {} must be above 0, or it cannot break a boss shield", stat);
        }
    }
}

TABLE_RULE(EveryHeroFillsItsScreens) {
    const TableEntry characters(check, "Characters");
    const TableEntry emblems = TableEntry(check, "Equips")["emblem"];
    // A set keeps each class once, so ten heroes of one class still count as one.
    // EveryCharacterHasStats holds the numbers to valid classes, so a full count means that none
    // is missing.
    std::set<int> classes;
    for (const std::string& id : ConfigManager::baseHeroIds) {
        const TableEntry hero = characters[id];
        hero.ExpectTexts("introDesc");
        hero.ExpectPositives("MoveSpeed BaseMeleeDamage CritRate CritMult GenMPPerSec");
        hero["favoriteEmblem"].ExpectKeyOf(emblems);
        CheckRatingBars(hero);
        CheckSkillCards(hero);
        classes.insert(hero["type"].Int());
    }
    characters.Expect(Count(classes) == kHeroClassCount, "needs a hero of every class");
}

TABLE_RULE(OnlyTheApprenticeAwakens) {
    const TableEntry characters(check, "Characters");
    for (const TableEntry& hero : characters.Children()) {
        // The two records must point at each other, one by awakenTo and the other by awakenFrom.
        // Every other character is held to having no partner, so a new pair has to be added to
        // both lines.
        const std::string to = hero.Key() == "Goku" ? "GokuMaster" : "";
        const std::string from = hero.Key() == "GokuMaster" ? "Goku" : "";
        hero.Expect(hero.Optional("awakenTo").Text() == to, "awakenTo must be \"{}\"", to);
        hero.Expect(hero.Optional("awakenFrom").Text() == from, "awakenFrom must be \"{}\"", from);
    }

    const TableEntry prices = TableEntry(check, "Game")["SpecialRankUp"];
    const TableEntry fragments = TableEntry(check, "Equips")["heroFrag"];
    // GokuMasterDark has no part in the awakening pair above, yet it needs the same price list,
    // unlock count and fragment item.
    for (const std::string id : {"GokuMaster", "GokuMasterDark"}) {
        characters[id].ExpectPositives("unlockFrags");
        prices[id].ExpectCount(ConfigManager::maxHeroLevel + 1);
        const TableEntry category = fragments["heroFrag_" + id]["storeCategory"];
        category.Expect(category.Text() == "misc", "must be \"misc\"");
    }
}

TABLE_RULE(EveryRankHasAnUpgradeStep) {
    const TableEntry upgrades(check, "Upgrades");
    for (const char* stat : {"Health", "Mana", "Melee", "Spell"}) {
        const TableEntry steps = upgrades[stat]["incr"];
        steps.ExpectCount(kUpgradeRanks);
        for (const TableEntry& step : steps.Children()) step.Expect(step.Number() > 0, "must be above 0");
    }
}

TABLE_RULE(NoHeroIgnoresAllDamage) {
    // The defence curve reads the loaded tunables.
    ConfigManager::LoadTables();
    // A galaxy buff scales the sum once more.
    constexpr float kRoomForBuffs = 1.5f;
    const TableEntry characters(check, "Characters");
    const TableEntry emblems = TableEntry(check, "Equips")["emblem"];
    for (const std::string stat : {"Armor", "Resist"}) {
        // The hero's level is taken to add as much as the upgrades do, so the largest upgrade
        // amount is counted twice.
        const float levelAndUpgrade = 2 * ConfigManager::GetUpgradeAmount(stat, ConfigManager::maxUpgradeLevel);
        // With a best emblem of 20 percent the scale is 1.2 * 1.5 = 1.8.
        const float scale = (1 + BestEmblemRate(emblems, stat)) * kRoomForBuffs;
        for (const TableEntry& hero : characters.Children()) {
            const float bonus = hero[ToLower(stat) + "Bonus"].Number() - 1;
            // Base 0.1 and levelAndUpgrade 0.2 at a scale of 1.8 give 0.54, and a bonus factor of
            // 1.05 brings that to 0.59, which passes. A base of 0.4 gives 1.13 and fails. The
            // bonus is added after the scaling, so emblems and buffs do not enlarge it.
            const float highest = (hero.Optional(stat).Number() + levelAndUpgrade) * scale + bonus;
            hero.Expect(highest < 1, "its {} can reach 1", stat);
        }
    }
}
