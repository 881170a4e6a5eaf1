/*
 * Flattens the sections of CONFIG_Equips into one table by item id, then groups that table by
 * store category. Init_mergedInventoryConfig must run first, because the grouping and
 * GetCategoryId both read what it builds.
 */
#include "data/ConfigManager.h"
#include "data/StoreCategory.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"

void ConfigManager::Init_mergedInventoryConfig() {
    mergedInventoryConfig = Json::Object();
    for (const Json& section : CONFIG_Equips.Values()) {
        for (const auto& [itemId, record] : section.Members()) {
            // Items without a store category stay out of the merged table, so they reach no shelf
            // and GetCategoryId cannot look them up.
            if (record.ContainsKey("storeCategory")) mergedInventoryConfig.Set(itemId, record);
        }
    }
}

void ConfigManager::Init_categorizedInventoryConfig() {
    storeCategoryIds.clear();
    for (const StoreCategory category : EnumValues<StoreCategory>()) storeCategoryIds.push_back(EnumName(category));

    categorizedInventoryConfig = Json::Object();
    limitedShopItems.clear();
    for (const auto& [itemId, record] : mergedInventoryConfig.Members()) {
        GetOrAddObject(categorizedInventoryConfig, record["storeCategory"].ToString()).Set(itemId, record);
        // Noted in the same pass, so the limited shop can only hold items that have a category.
        if (record.ContainsKey("lsDiscount")) limitedShopItems.push_back(itemId);
    }
    // The placeholder keeps the shelf in the store's list until the shop is first loaded.
    categorizedInventoryConfig.Set("limited", Json::Object({{"dummy", 0}}));
}

std::string ConfigManager::GetCategoryId(std::string_view itemId) {
    return mergedInventoryConfig[itemId]["storeCategory"].ToString();
}
