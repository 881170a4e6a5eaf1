// The Game table's keys that are read in play; loading the tables proves the rest.

#include "data/ConfigManager.h"
#include "data/HeroClass.h"
#include "data/checks/TableEntry.h"

TABLE_RULE(TunablesAreComplete) {
    const TableEntry game(check, "Game");
    game.ExpectPositives(
        "baseHealth baseMana gameTimeNormal gameTimeGalaxy switchDelay minutesPerStamina darkBacktrackCooldown "
        "versusCooldown TX_scanCooldown");
    game.ExpectNumbers(
        "bloodPurifyRate fireCritRateAdd fireCritMultAdd heroDupRate iceSlowFireRate planetBossEmblemChance "
        "shieldPurgeRate versusIncrRate");
    game.ExpectInts("emblemDupGold");
    game["reward"].ExpectPositives("baseWin");
    game["limitedShop"].ExpectPositives("maxItems");
    game["refreshCost"].ExpectInts("scan dailyQuest promo versus limited");
    // "limited" has a first cost above but no increase here, so it is the one refresh that needs
    // no such key.
    game["refreshCostAdd"].ExpectInts("scan dailyQuest promo versus");
    game["classColors"].ExpectCount(kHeroClassCount);
    game["hitReduceShieldCD"].ExpectCount(3);
    game["epicHeroVersusIndex"].Expect(game["epicHeroVersusIndex"].Int() >= 2, "the first win already makes it 2");
    for (const char* key :
         {"planetBonus_Ice_Cold", "planetBonus_Blood_Vampire", "planetBonus_Toxic_DoT", "planetBonus_Dark_Backtrack"}) {
        // The value multiplies, so a bonus of 15 percent is written 1.15. Both 0.15 and 15 fall
        // outside the range, which catches a bonus written as a fraction or as a percentage.
        // Exactly 1 passes and exactly 2 does not.
        game[key].Expect(game[key].Number() >= 1 && game[key].Number() < 2, "is a plain factor from 1 to below 2");
    }
}

TABLE_RULE(EveryHeroLevelHasAPrice) {
    const TableEntry game(check, "Game");
    for (const char* key : {"expLevels", "diamondLevels", "fragDestinyLevels"}) {
        // The lists are indexed by level and start at level 0, so the highest level needs one
        // entry more than its number.
        game[key].ExpectCount(ConfigManager::maxHeroLevel + 1);
        game[key].ExpectRising();
    }
}

TABLE_RULE(EveryAccountGainIsDescribed) {
    const TableEntry game(check, "Game");
    const TableEntry amounts = game["accountExp"];
    amounts["rankUpHero"].ExpectCount(ConfigManager::maxHeroLevel + 1);
    // One amount for every ten upgrade levels, and one for the start: by this whole-number
    // division a maximum of 50 would need 6 entries, and so would 55.
    amounts["upgradeStat"].ExpectCount(ConfigManager::maxUpgradeLevel / 10 + 1);
    // Adding a star system to the Galaxy table means adding an amount here too.
    amounts["winGalaxy"].ExpectCount(TableEntry(check, "Galaxy").Count());
    amounts["donePlanet"].ExpectAtLeast(1);
    amounts["winVersus"].ExpectAtLeast(1);
    // Amounts and descriptions are matched by position, so the two lists must be equally long. The
    // loop follows the kinds in accountExp; a description without amounts is not looked at.
    for (const TableEntry& kind : amounts.Children()) game["accountExpDesc"][kind.Key()].ExpectCount(kind.Count());
}

TABLE_RULE(MenusHaveSomethingToSay) {
    TableEntry(check, "Tips")["content"].ExpectAtLeast(1);
    const TableEntry game(check, "Game");
    game.ExpectTexts("updateLogTitle");
    game["updateLog"].ExpectAtLeast(1);
    for (const TableEntry& chapter : game["updateLog"].Children()) chapter.ExpectTexts("category title text");
}

TABLE_RULE(TutorialPresetsComeFirst) {
    for (const char* table : {"Tutorial", "TutorialGUI"}) {
        const TableEntry presets = TableEntry(check, table)["transPresets"];
        // Only the position is tested, so other entries may be added freely as long as they come
        // after the presets.
        presets.Expect(presets.Position() == 0, "must come first, or it is offered as a tutorial");
    }
}
