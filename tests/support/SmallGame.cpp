/*
 * Puts a small game into ConfigManager without the asset files. LoadSmallGame completes the given
 * tables and save from the base texts below, and installs the tables first, because UseSave walks
 * the hero ids that UseTables sets. LOADED_ALL turns true only when both are in place. StoredSave
 * goes the other way and reads back the save that was flushed to the store.
 */
#include "support/SmallGame.h"

#include "engine/storage/KeyValueStore.h"

namespace {

constexpr std::string_view kBaseTables = R"(
Game:
  baseHealth: 1000
  baseMana: 200
  expLevels: [0, 100, 300, 600, 1000, 1500]
  fireCritRateAdd: 0
  fireCritMultAdd: 0
  versusIncrRate: 0
  versusCooldown: 30
  promo: {daily: {}, starter: {}}
  accountExp:
    rankUpHero: [0, 0, 0, 0, 0, 0]
    upgradeStat: [0, 0, 0, 0, 0, 0]
    doneDailyQuest: [0, 0, 0, 0]
    doneAchievement: [0, 0, 0]
    winGalaxy: [0, 0]
    donePlanet: [0]
    winVersus: [0]
Equips: {emblem: {}, fragExp: {}, promo_pack: {}}
Upgrades:
  Health: {incr: [10, 10, 10, 10, 10, 10]}
  Mana: {incr: [2, 2, 2, 2, 2, 2]}
  Melee: {incr: [2, 2, 2, 2, 2, 2]}
  Spell: {incr: [2, 2, 2, 2, 2, 2]}
)";

// The quotes keep favoriteEmblem text; a bare 0 would be read as a number.
constexpr std::string_view kBaseHero = R"({name: Hero, type: 1, rare: Common, favoriteEmblem: "0", healthBonus: 1,
  manaBonus: 1, armorBonus: 1, resistBonus: 1, meleeBonus: 1, spellBonus: 1})";

constexpr std::string_view kBaseSave = R"({gold: 0, diamond: 0, rep: 0, money: 0, frag_destiny: 0, glory: 0,
  boughtDiamonds: 0, accountExp: 0, inventory: {}, gacha: {}, equipped: {emblems: {}}, bosses: {}, character: "",
  newHeroUnlock: [], upgrading: {}, galaxy: {}, currentStarSystem: "", currentPlanet: "", teamHeroes: [Empty, Locked],
  userStats: {userExp: 0, vipLevel: 0}, dailyQuests: {}, dailyQuestRandomTime: 0, dailyRefresh: 0, refreshed: {},
  firstLaunch: 0, lastLogin: 0, timePlayed: 0, promo: {}, events: {}, videoReward: {}, videoGiftStage: 0, titles: [],
  openedScreens: [], doneTutorialGUI: false, skippedTutorialGUI: false, isAdsEnabled: true, TX_location: "",
  TX_nextScan: 0})";

constexpr std::string_view kBaseHeroRecord = R"({unlocked: false, level: 0, exp: 0, stamina: 1, emblem: "",
  timesPlayed: 0, fightsAgainst: 0, defeatedTimes: 0, winsAgainst: {Galaxy: 0}, unlockSkill: [true, false, false],
  isTransUnlocked: false, isSonicBlastUnlocked: false,
  upgrades: {Health: 0, Mana: 0, Armor: 0, Resist: 0, Melee: 0, Spell: 0}})";

// Completes `given` in place as well as returning the result, so callers may drop the return
// value. A given key wins: `Game: {baseHealth: 50}` keeps 50 and gains baseMana 200. The base is
// parsed anew for each call, so two heroes cannot come to share one default object.
Json Completed(const Json& given, std::string_view base) {
    return ConfigManager::ValidateDataRecusive(given, Yaml(base));
}

void UseTables(const Json& tables) {
    // Each named table is assigned, so one that has no entry becomes empty and keeps nothing from
    // an earlier load.
    for (const auto& [table, name] : ConfigManager::NamedTables()) *table = tables.Get(name, Json::Object());
    for (const Json& hero : ConfigManager::CONFIG_CHARACTERS.Values()) Completed(hero, kBaseHero);
    for (const Achievement kind : EnumValues<Achievement>()) {
        const Json& achievements = ConfigManager::CONFIG_ACHIEVEMENTS;
        // A kind that the test gives is taken as it stands; only a missing one gets this entry.
        if (!achievements.ContainsKey(EnumName(kind))) {
            achievements.Set(EnumName(kind),
                             Yaml("{clones: 0, vars: {class: [fire, dark, toxic, ice, blood, electric]}}"));
        }
    }
    ConfigManager::baseHeroIds = ConfigManager::CONFIG_CHARACTERS.Keys();
    ConfigManager::CalcAccountLevelReqs();
    ConfigManager::Init_mergedInventoryConfig();
    ConfigManager::Init_categorizedInventoryConfig();
    ConfigManager::InitPromoGroupConfig();
}

void UseSave(const Json& save) {
    // A hero without a record in the save gets an empty one, which the loop below fills up to
    // locked, at level 0. A given `{unlocked: true}` stays unlocked and gains the rest.
    for (const std::string& heroId : ConfigManager::baseHeroIds) {
        if (!save["bosses"].ContainsKey(heroId)) save["bosses"].Set(heroId, Json::Object());
    }
    for (const Json& record : save["bosses"].Values()) Completed(record, kBaseHeroRecord);
    ConfigManager::DATA_GAMESAVE = save;
    ConfigManager::dailyQuestsData = save["dailyQuests"];
    ConfigManager::myVIPBenefit = VIPBenefit(save["userStats"]["vipLevel"].ToInt());
    ConfigManager::BuildAchievements();
    ConfigManager::Init_inventorySaveData();
}

}  // namespace

void LoadSmallGame(std::string_view tables, std::string_view save) {
    UseTables(Completed(Yaml(tables), kBaseTables));
    UseSave(Completed(Yaml(save), kBaseSave));
    ConfigManager::LOADED_ALL = true;
}

Json StoredSave() {
    const KeyValueStore::Entries& stored = KeyValueStore::Current().Flushed();
    const auto entry = stored.find(std::string(ConfigManager::betaPrefix) + "GameSave");
    return entry == stored.end() ? Json(nullptr) : Json::Parse(std::get<std::string>(entry->second));
}

Json Yaml(std::string_view text) { return Json::ParseYaml(text); }

// GoogleTest finds this overload by its name and argument type, and prints the JSON text when an
// expectation fails.
void PrintTo(const Json& json, std::ostream* out) { *out << json.ToJson(); }
