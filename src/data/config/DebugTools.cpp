/*
 * Gives testers shortcuts: a debug login, unlocked heroes, slots and star systems, large grants,
 * and a full reset. Most of the methods walk part of DATA_GAMESAVE and change it directly or
 * through the normal game methods. Of these only UnlockAll calls SaveGame itself. The Grant
 * helpers mark what they give as ItemSource::Cheat, which sets it apart from earned items.
 */
#include "arena/UserStats.h"
#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "host/Host.h"

namespace {

constexpr int kGiftCubes = 9999;
constexpr int kGiftItems = 100;
constexpr float kGiftGold = 1'000'000;

auto SavedHeroes() { return ConfigManager::DATA_GAMESAVE["bosses"].Members(); }

void Grant(CurrencyType currency, float amount) {
    ConfigManager::AddCurrency(currency, amount, false, ItemSource::Cheat);
}

void Grant(const std::string& itemId, int quantity, const std::string& categoryId = {}) {
    ConfigManager::AddItemToInventory(itemId, quantity, categoryId, false, ItemSource::Cheat);
}

void UnlockEverySkill(const Json& hero) {
    hero.Set("isTransUnlocked", true);
    hero.Set("isSonicBlastUnlocked", true);
    for (int i = 0; i < hero["unlockSkill"].Count(); ++i) hero["unlockSkill"].Set(i, true);
}

}  // namespace

// Takes the login from the save. A missing entry or one below -1 becomes -1, which means not
// logged in; 0 is already a valid account.
void ConfigManager::RefreshLoginDebug() {
    debugLoginId = std::max(DATA_GAMESAVE.Get("debugLogin", -1).ToInt(), -1);
    isLoggedInDebug = debugLoginId >= 0;
}

// Returns the account's position in the settings and remembers it in debugLoginId. The name
// ignores case, the password does not. With no match the result is -1 and the remembered login
// stays unchanged.
int ConfigManager::DebugLogin(std::string_view id, std::string_view pwd) {
    const std::vector<DebugAccount>& accounts = Host::Current().Settings().debugAccounts;
    for (int i = 0; i < Count(accounts); ++i) {
        if (ToLower(At(accounts, i).name) == ToLower(id) && At(accounts, i).password == pwd) return debugLoginId = i;
    }
    return -1;
}

void ConfigManager::DebugUnlockHeroes() {
    for (const auto& [heroId, hero] : SavedHeroes()) {
        UnlockHero(heroId);
        hero.Set("isPlayed", true);
        // Heroes defeated before keep their real count; only a zero is raised.
        if (hero["defeatedTimes"].ToInt() == 0) hero.Set("defeatedTimes", 1);
    }
}

void ConfigManager::DebugUnlockStarSystems() {
    for (const Json& system : DATA_GAMESAVE["galaxy"].Values()) {
        system.Set("isUnlocked", true);
        for (const Json& planet : system["planets"].Values()) planet.Set("isUnlocked", true);
    }
}

void ConfigManager::DebugUnlockHeroSlots() {
    const Json slots = DATA_GAMESAVE["teamHeroes"];
    for (int i = 0; i < slots.Count(); ++i) {
        // Only locked slots change, so heroes already placed in the team stay there.
        if (slots[i].ToString() == "Locked") slots.Set(i, "Empty");
    }
}

void ConfigManager::DebugSetHeroesMaxLevel() {
    const Json expLevels = CONFIG_Game["expLevels"];
    for (const auto& [heroId, hero] : SavedHeroes()) {
        // Adds the highest experience threshold on top of what the hero has. The level is then set
        // outright, so it does not depend on how that experience was counted.
        AddExp(heroId, expLevels[expLevels.Count() - 1].ToFloat());
        hero.Set("level", maxHeroLevel);
        for (const std::string& statId : hero["upgrades"].Keys()) ApplyUpgrade(heroId, statId, maxUpgradeLevel);
        UnlockEverySkill(hero);
    }
}

void ConfigManager::DebugAddHeroesExp() {
    for (const auto& [heroId, hero] : SavedHeroes()) AddExp(heroId, 10'000);
}

void ConfigManager::DebugAddResources() {
    // Cube ids are strings, so this picks the item overload of Grant and the cubes go through the
    // inventory with an empty category.
    for (const std::string& cubeId : DATA_GAMESAVE["gacha"].Keys()) Grant(cubeId, kGiftCubes);
    Grant(CurrencyType::gold, kGiftGold);
    Grant(CurrencyType::rep, 50'000);
    Grant(CurrencyType::frag_destiny, 50'000);
    Grant(CurrencyType::glory, 50);
    for (const std::string& itemId : CONFIG_Equips["fragExp"].Keys()) Grant(itemId, kGiftItems, "misc");
    Grant("heroFrag_GokuMaster", kGiftItems);
    Grant("heroFrag_GokuMasterDark", kGiftItems);
}

// Clears the versus wait and both daily scan counters before it renews the scan.
void ConfigManager::DebugResetCooldowns() {
    versusCooldown.reset();
    DATA_GAMESAVE.Set("TX_scansToday", 0);
    DATA_GAMESAVE.Set("TX_epicsToday", 0);
    RenewScan();
}

// A smaller package than the separate debug methods give: it leaves upgrades, star systems and
// team slots alone.
void ConfigManager::UnlockAll() {
    for (const auto& [heroId, hero] : SavedHeroes()) {
        UnlockHero(heroId);
        AddExp(heroId, 2000);
        UnlockEverySkill(hero);
    }
    Grant(CurrencyType::gold, kGiftGold);
    Grant(CurrencyType::rep, 10'000);
    SaveGame();
}

void ConfigManager::ResetAll() {
    // The starting save from the configuration replaces the current one first, so that the
    // statistics below are worked out after the switch.
    AdoptSave(LoadConfig("GameSave"));
    // Statistics are counted up in memory, where the old totals would find their way back into the new save.
    if (UserStats::myStats) UserStats::myStats = UserStats::CalculateLocal();
    // Clears the whole store, not just the save, and the flush writes that out at once.
    KeyValueStore::Current().Clear();
    KeyValueStore::Current().Flush();
}

void ConfigManager::SkipAllTuts() { RandomizeDailyQuests(); }
