/*
 * Keeps the player's currencies, items, boosters and lifetime earnings. Currencies are plain
 * fields of the save, while items lie in category objects reached through inventorySaveData, which
 * Init_inventorySaveData has to bind before items are read or changed. AddItemToInventory sorts a
 * change by its id: currencies go on to AddCurrency, gacha items to a table of their own and the
 * rest to a category. Gains and losses use the same calls with opposite signs, and they also move
 * the quests and the analytics.
 */
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"

// Runs parallel to currencyTypeNames: "rep" at index 2 belongs to "reputation point" at index 2. A
// new currency must be added to both at the same position.
const std::vector<std::string> ConfigManager::currencyTypes = {"gold",  "diamond",      "rep",
                                                               "money", "frag_destiny", "glory"};
const std::vector<std::string> ConfigManager::currencyTypeNames = {"gold",  "diamond",          "reputation point",
                                                                   "money", "destiny fragment", "glory point"};

namespace {

/// The sum stops at 0, and at the largest count that can be stored.
int ClampedSum(int held, int change) { return std::max(TruncateToInt(static_cast<double>(held) + change), 0); }

void AdvanceItemQuests(const std::string& id, int change) {
    if (change > 0) ConfigManager::UpdateDailyQuests_GainItem(id, change);
    // Turns a loss into a positive count without negating the change itself, which would overflow
    // for the smallest int. For -5 it adds 1 and 4, which gives 5.
    if (change < 0) ConfigManager::UpdateDailyQuests_UseItem(id, ClampedSum(1, -(change + 1)));
}

// The event name tells gain from use, but the quantity keeps its sign, so using 3 items is
// reported as "UseItem" with -3.
void ReportChange(std::string_view kind, bool isGain, const std::string& id, int quantity, ItemSource source) {
    AnalyticManager::ReportEventParam(
        Format("{}{}", isGain ? "Gain" : "Use", kind),
        {Format("{}ID", kind), id, "Quantity", ToText(quantity), "Location", EnumName(source)});
}

void ChangeItemCount(const std::string& itemId, int quantity, std::string categoryId) {
    if (categoryId.empty()) {
        Log::Info("CategoryId null -> itemId: " + itemId);
        categoryId = ConfigManager::GetCategoryId(itemId);
    }
    const Json category = GetOrAddObject(ConfigManager::inventorySaveData, categoryId);
    // Taking away an item that was never held writes nothing. An item that was held keeps its key
    // even at 0: holding 3 and losing 5 stores 0, so a key alone does not prove that the player
    // has the item.
    if (quantity > 0 || category.ContainsKey(itemId)) {
        category.Set(itemId, ClampedSum(category.Get(itemId, 0).ToInt(), quantity));
    }
}

/// Old saves grouped their items in another way.
Json InventoryFromConsumables(const Json& consumables) {
    const Json inventory = Json::Object();
    for (const Json& group : consumables.Values()) {
        for (const auto& [itemId, count] : group.Members()) {
            // Used-up items are dropped here, and the rest are grouped by the category the config
            // gives them today.
            if (count.ToInt() > 0) GetOrAddObject(inventory, ConfigManager::GetCategoryId(itemId)).Set(itemId, count);
        }
    }
    return inventory;
}

}  // namespace

void ConfigManager::Init_inventorySaveData() {
    if (DATA_GAMESAVE.ContainsKey("consumable")) {
        // Removing the old key as it is read makes the conversion happen once; a later call finds
        // nothing to convert.
        DATA_GAMESAVE.Set("inventory", InventoryFromConsumables(DATA_GAMESAVE.Remove("consumable")));
    }
    // Bound after the conversion, which puts a new object under "inventory"; an earlier binding
    // would still point to the old one.
    inventorySaveData = DATA_GAMESAVE["inventory"];
}

int ConfigManager::GetCurrency(CurrencyType currencyType) {
    return RoundToInt(DATA_GAMESAVE[EnumName(currencyType)].ToDouble());
}

void ConfigManager::AddCurrency(CurrencyType currencyType, float amount, bool save, ItemSource fromSource) {
    const std::string key = EnumName(currencyType);
    // Rounded once, so the balance, the quests and the event use the same whole number.
    const int change = RoundToInt(amount);
    // Spending more than is held stops at 0 and reports no failure, so callers must compare the
    // price with the balance first, as UseHeroExpFrag does.
    const int balance = ClampedSum(GetCurrency(currencyType), change);
    DATA_GAMESAVE.Set(key, balance);
    AdvanceItemQuests(key, change);
    if (currencyType == CurrencyType::gold) {
        // Only gains count, so spending gold never lowers the lifetime total.
        if (change > 0) AddGoldGained(amount);
        AnalyticManager::SetUserProperty("CurrentGold", ToText(balance));
    } else if (currencyType == CurrencyType::diamond) {
        AnalyticManager::SetUserProperty("CurrentDiamond", ToText(balance));
    }
    if (amount != 0) ReportChange("Currency", amount > 0, key, change, fromSource);
    if (save) SaveGame();
}

void ConfigManager::AddItemToInventory(const std::string& itemId, int quantity, const std::string& categoryId,
                                       bool save, ItemSource fromSource) {
    if (quantity == 0) return;
    if (const std::optional<CurrencyType> currency = TryParseEnum<CurrencyType>(itemId)) {
        // Returns here because AddCurrency does its own reporting and quest progress; going on
        // would count the change twice.
        return AddCurrency(*currency, static_cast<float>(quantity), true, fromSource);
    }
    ReportChange("Item", quantity > 0, itemId, quantity, fromSource);
    if (Contains(itemId, "gacha_")) {
        AddOrSetInt(DATA_GAMESAVE["gacha"], itemId, quantity);
    } else {
        ChangeItemCount(itemId, quantity, categoryId);
    }
    AdvanceItemQuests(itemId, quantity);
    if (save) SaveGame();
}

void ConfigManager::AddItemsToInventory(const Json& itemsData, ItemSource fromSource) {
    for (const auto& [itemId, amount] : itemsData.Members()) {
        AddItemToInventory(itemId, RoundToInt(amount.ToFloat()), "", false, fromSource);
    }
    // The items are added with saving turned off, and this one call stores them together.
    SaveGame();
}

std::vector<std::pair<std::string, int>> ConfigManager::JsonItemListToDict(const Json& jData) {
    std::vector<std::pair<std::string, int>> items;
    for (const auto& [itemId, amount] : jData.Members()) items.emplace_back(itemId, amount.ToInt());
    return items;
}

// With a category the lookup is direct. Without one the first category that has the key decides,
// even if its count is 0, so an id should belong to a single category.
int ConfigManager::GetInventoryItemQuantity(std::string_view itemId, std::string_view categoryId) {
    if (!categoryId.empty()) return inventorySaveData.Get(categoryId).Get(itemId, 0).ToInt();
    for (const Json& category : inventorySaveData.Values()) {
        if (category.ContainsKey(itemId)) return category[itemId].ToInt();
    }
    return 0;
}

// Tests the counts and not the keys, because used-up items stay behind with 0.
bool ConfigManager::InventoryCategoryHasItems(std::string_view categoryId) {
    return std::ranges::any_of(inventorySaveData.Get(categoryId, Json::Object()).Values(),
                               [](const Json& count) { return count.ToInt() > 0; });
}

// Rolls how many rewards there are, then picks entries of the pool and rolls an amount for each.
// It grants nothing itself: the result maps ids to amounts, the form AddItemsToInventory takes.
Json ConfigManager::RandomizeRewards(const Json& inputData) {
    const Json pool = inputData["rewards"];
    const Json rewards = Json::Object();
    for (const int i : Utils::GetRandomIndexes(pool.Count(), Utils::Random2_JsonIntArray(inputData["numRewards"]))) {
        rewards.Set(pool.GetKeyByIndex(i), Utils::Random2_JsonIntArray(pool[i]));
    }
    return rewards;
}

// A booster that is already active is not listed twice. It stays active until RemoveBoosters drops
// the whole list.
void ConfigManager::UseBooster(const std::string& boosterId) {
    AddUniqueString(GetOrAddArray(DATA_GAMESAVE, "activeBoosters"), boosterId);
}

std::vector<std::string> ConfigManager::GetActiveBoosters() {
    return ToArrayString(DATA_GAMESAVE.Get("activeBoosters"));
}

void ConfigManager::RemoveBoosters() { RemoveIfPresent(DATA_GAMESAVE, "activeBoosters"); }

int ConfigManager::GoldGained() { return GetStoreIntOrCreate("goldGained", 0); }

int ConfigManager::DiamondGained() { return GetStoreIntOrCreate("diamondGained", 0); }

// Replaces the lifetime total outright; AddGoldGained is the one that adds to it.
void ConfigManager::SetGoldGained(int value) {
    SetStoreInt("goldGained", value, true);
    UpdateAchievement(Achievement::achievementGoldMiner, -1);
    AnalyticManager::SetUserProperty("GoldEarned", ToText(value));
}

void ConfigManager::SetDiamondGained(int value) {
    SetStoreInt("diamondGained", value, true);
    AnalyticManager::SetUserProperty("DiamondEarned", ToText(value));
}

// Fractions are cut off, so 12.9 adds 12, and the total stops at the largest int instead of
// wrapping round.
void ConfigManager::AddGoldGained(float amount) { SetGoldGained(ClampedSum(GoldGained(), TruncateToInt(amount))); }

// Counts all gold ever earned and not the current balance, so a purchase does not lower it.
float ConfigManager::GetNetWorth() { return static_cast<float>(GoldGained()); }
