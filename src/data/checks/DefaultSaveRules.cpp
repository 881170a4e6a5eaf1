// The default save starts a new player, and is also merged into every stored save at every load.

#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "data/CurrencyType.h"
#include "data/checks/TableEntry.h"

namespace {

constexpr int kTeamSlots = 5;
constexpr int kSkillSlots = 3;

void CheckHeroRecord(const TableEntry& hero) {
    hero.ExpectFlags("unlocked isTransUnlocked isSonicBlastUnlocked");
    hero.ExpectInts("level timesPlayed fightsAgainst defeatedTimes");
    hero.ExpectNumbers("exp stamina");
    hero.ExpectTexts("emblem");
    hero["winsAgainst"].ExpectInts("Galaxy");
    hero["upgrades"].ExpectKeyOrder(ConfigManager::statIds);
    hero["unlockSkill"].ExpectCount(kSkillSlots);
    hero["arena"].ExpectNumbers("healthSolo healthTeam");
}

void CheckSystemRecord(const TableEntry& saved, const TableEntry& system) {
    saved.ExpectFlags("isUnlocked isBossWeakened finalBossKilled isClaimed");
    saved.ExpectInts("conquers");
    saved.ExpectPositives("totalEnemies");
    saved["planets"].ExpectKeyOrder(system["planets"].Keys());
    for (const TableEntry& planet : saved["planets"].Children()) {
        planet.ExpectFlags("isUnlocked isConquered");
        planet.ExpectInts("bossKills");
        planet.ExpectPositives("totalEnemies");
    }
}

}  // namespace

CONTENT_RULE(DefaultSaveHoldsWhatIsReadUntested) {
    const TableEntry save(check, "GameSave");
    for (const CurrencyType currency : EnumValues<CurrencyType>()) save.ExpectInts(EnumName(currency));
    save.ExpectNumbers(
        "timePlayed dailyRefresh lastLogin firstLaunch lastAppLaunch accountExp controlGap currentEnemyHealth "
        "TX_nextScan versusCooldownFixed");
    save.ExpectInts(
        "boughtDiamonds wins losses lossesGalaxy versusPlays versusWins versusScore surveysLeft day videoGiftStage "
        "TX_scannedRarity TX_scansToday TX_epicsToday");
    save.ExpectFlags(
        "pushNotification promoSeen currentNodeDefeated doneTutorial doneTutorialGUI droppedEmblem "
        "compensated_20171225_2 compensatedHero_20171227");
    save.ExpectTexts(
        "startVersion character currentStarSystem currentPlanet currentNodeGID justUnlockedPlanet justCompletedPlanet "
        "TX_location TX_scannedEnemy systemBossDebuffed systemBossWeakened furthestPlanetNodeReached nameAccount "
        "loginMethod onlineId");
    save.ExpectKeys("titles openedScreens events iapPopUp videoReward newHeroUnlock TX_scannedItem tutorialGUI");
    save["IAP"].ExpectKeys("packs");
    save["refreshed"].ExpectInts("dailyQuest promo versus");
    save["dailyReward"].ExpectInts("indexRound dayAmount day month");
    save["tutorial"]["Level1"].ExpectFlags("isDone");

    const TableEntry stats = save["userStats"];
    for (const UserStatType type : EnumValues<UserStatType>()) stats.ExpectInts(EnumName(type));
    for (const std::string& key : stats.Keys()) {
        if (key != "mostPlayed") stats.ExpectNameOf<UserStatType>(key);
    }
}

CONTENT_RULE(DefaultSaveDoesNoHarmWhenMergedIn) {
    const TableEntry save(check, "GameSave");
    for (const char* key : {"achievements", "consumable", "versusCooldown", "galaxyMatchBuff", "activeBoosters",
                            "justCompensated", "debugLogin", "displayedWelcome21"}) {
        save.Optional(key).Expect(false, "its presence alone means something, so it must be left out");
    }
    for (const char* marker : {"isV20", "settingFixed", "isEmblemFixed", "planetLockFixed20180203"}) {
        save.Optional(marker).Expect(false, "would keep an old save from being migrated");
    }
    for (const char* key : {"dailyQuests", "promo", "upgrading"}) save[key].ExpectCount(0);
}

CONTENT_RULE(DefaultSaveStartsAtTheBeginning) {
    const TableEntry save(check, "GameSave");
    const std::vector<std::pair<std::string_view, Json>> starts{{"isFirstTime", true},
                                                                {"skippedTutorial", false},
                                                                {"skippedTutorialGUI", false},
                                                                {"sureWinNextMatch_galaxy", false},
                                                                {"sureLoseNextMatch_galaxy", false},
                                                                {"gloryRate", 1},
                                                                {"dailyQuestRandomTime", 0},
                                                                {"comebackReward", -1},
                                                                {"playerLocation", "Landing Zone"},
                                                                {"currentNodeId", "Landing Zone"}};
    for (const auto& [key, value] : starts) {
        save[key].Expect(save[key].Text() == value.ToString(), "must be {}", value.ToJson());
    }
    save["gacha"].Expect(save["gacha"]["gacha_tutorial"].Int() == 1,
                         "must hold the one cube that gives the first hero");
    for (const char* key : {"teamHeroes", "teamHealth", "teamRevived"}) save[key].ExpectCount(kTeamSlots);
}

CONTENT_RULE(DefaultSaveMirrorsTheTables) {
    const TableEntry save(check, "GameSave");
    save["bosses"].ExpectKeyOrder(ConfigManager::baseHeroIds);
    for (const TableEntry& hero : save["bosses"].Children()) CheckHeroRecord(hero);

    const TableEntry galaxy(check, "Galaxy");
    save["galaxy"].ExpectKeyOrder(galaxy.Keys());
    for (const TableEntry& system : galaxy.Children()) CheckSystemRecord(save["galaxy"][system.Key()], system);

    const TableEntry equips(check, "Equips");
    save["gacha"].ExpectKeyOrder(equips["gacha_pack"].Keys());
    save["equipped"]["emblems"].ExpectKeyOrder(equips["emblem"].Keys());
    save["inventory"].ExpectKeys("potions");
    for (const std::string& id : equips["heroFrag"].Keys()) save["inventory"]["misc"].ExpectInts(id);
    save["avatar"].ExpectKeyOf(equips["avatars"]);
    save["avatars"].ExpectAtLeast(1);
    for (const TableEntry& avatar : save["avatars"].Children()) avatar.ExpectKeyOf(equips["avatars"]);

    const TableEntry arena = save["arena"];
    arena.ExpectTexts("heroSolo");
    arena["heroes"].ExpectCount(3);
    for (const char* rankType : {"solo", "team"}) {
        arena[rankType].ExpectTexts("arenaId");
        arena[rankType]["inventory"].ExpectKeyOrder(equips["arena"].Keys());
    }
}
