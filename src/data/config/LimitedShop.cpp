/*
 * Runs a shop whose stock changes once a day. RefreshLimitedShop draws item ids and saves them
 * with the time they expire, and LoadLimitedShop turns the saved ids into priced records under the
 * "limited" category. CheckRefreshLimitedShop does both when the stock is missing or expired. Only
 * ids are saved, so prices and discounts follow the item config at each load.
 */
#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"

namespace {

std::vector<std::string> DrawDistinct(const std::vector<std::string>& pool, int count) {
    std::vector<std::string> drawn;
    for (const int i : Utils::GetRandomIndexes(Count(pool), count)) drawn.push_back(At(pool, i));
    return drawn;
}

int VipLevelNeeded(const std::string& itemId) {
    return ConfigManager::mergedInventoryConfig[itemId].Get("lsVIP", 0).ToInt();
}

Json ShelfRecord(const Json& item, bool isSpecial) {
    // A clone, because the changes below must not reach the item's regular record.
    const Json record = item.Clone();
    const float discount = item["lsDiscount"].ToFloat();
    record.Set("storeCategory", "limited");
    if (item.ContainsKey("lsVIP")) record.Set("VIP", item["lsVIP"].ToInt());
    record.Set("discount", FloorToInt(discount * 100));
    // The price is rounded up: 99 with a discount of 0.25 is 74.25 and sells for 75, next to a
    // shown discount of 25.
    record.Set("price", CeilToInt((1 - discount) * item["price"].ToFloat()));
    record.Set("isLimited", true);
    if (isSpecial) record.Set("priceGlory", item["lsGlory"].ToInt());
    return record;
}

}  // namespace

void ConfigManager::RefreshLimitedShop() {
    std::vector<std::string> shelf = DrawDistinct(limitedShopItems, CONFIG_Game["limitedShop"]["maxItems"].ToInt());
    // Drawn from the shelf and not from the whole pool, so each special is also on sale.
    const std::vector<std::string> specials = DrawDistinct(shelf, limitedShopMaxSpecials);
    // Items without a VIP level count as 0 and come first; items of equal level keep their drawn
    // order.
    std::ranges::stable_sort(shelf, {}, VipLevelNeeded);
    DATA_GAMESAVE.Set("limitedShop", ToJsonArray(shelf));
    DATA_GAMESAVE.Set("limitedShopSpecials", ToJsonArray(specials));
    // Uses server time, so changing the device's clock does not bring new stock.
    DATA_GAMESAVE.Set("limitedShopRefresh", FirebaseMP::GetServerTime().AddDays(1).Ticks());
    SaveGame();
}

// Returns true only when the stock was replaced. Otherwise nothing is loaded, so a caller that
// needs the records calls LoadLimitedShop itself.
bool ConfigManager::CheckRefreshLimitedShop() {
    const bool hasShelf =
        DATA_GAMESAVE.ContainsKey("limitedShopSpecials") && DATA_GAMESAVE.ContainsKey("limitedShopRefresh");
    if (hasShelf && GetSavedDate("limitedShopRefresh") > FirebaseMP::GetServerTime()) return false;
    RefreshLimitedShop();
    LoadLimitedShop();
    return true;
}

void ConfigManager::LoadLimitedShop() {
    const Json shelf = Json::Object();
    // A fresh object clears out the previous stock. It is filled after being attached, which works
    // because both names share the same data.
    categorizedInventoryConfig.Set("limited", shelf);
    if (!DATA_GAMESAVE.ContainsKey("limitedShop")) RefreshLimitedShop();
    const Json specials = DATA_GAMESAVE.Get("limitedShopSpecials");
    for (const std::string& itemId : ToArrayString(DATA_GAMESAVE["limitedShop"])) {
        shelf.Set(itemId, ShelfRecord(mergedInventoryConfig[itemId], ContainsString(specials, itemId)));
    }
}
