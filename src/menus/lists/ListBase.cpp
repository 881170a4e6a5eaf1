/*
 * Fills a container with one row per data entry, either by updating the rows that stand or by
 * replacing them all. New rows come from TakeRow, which prefers an inactive copy that MakeRowAhead
 * made earlier from the same prefab and otherwise copies the prefab on the spot. The items list
 * holds the rows on show, in data order, and rowsAhead_ those in waiting; a row is never in both.
 */
#include "menus/lists/ListBase.h"

#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "menus/lists/ListItem.h"

REGISTER_BEHAVIOUR(ListBase);

namespace {

/// Null for an item without a name.
Json DisplayName(const std::string& itemId) {
    // Currencies come first, and their names sit in a second list at the same index.
    const int currency = IndexOf(ConfigManager::currencyTypes, itemId);
    if (currency >= 0) return ToUpperFirstLetter(At(ConfigManager::currencyTypeNames, currency));
    return ConfigManager::mergedInventoryConfig.Get(itemId).Get("name");
}

}  // namespace

void ListBase::Describe(Fields& fields) {
    OPTIONAL_FIELDS(itemPrefabs, itemPrefab, itemContainer, autoWidth, itemWidth);
}

void ListBase::RenderList(const Json& data, bool isRefresh, int itemPrefabIndex) {
    if (!itemContainer) itemContainer = Object();
    listData = data;
    // Set before any row is added, because TakeRow matches and copies this prefab.
    itemPrefab = PrefabAt(itemPrefabIndex);
    if (isRefresh) {
        // A refresh keeps the number of rows: with three rows and five entries, the last two are
        // not shown. Use it only when the count is unchanged.
        for (int i = 0; i < Count(items); ++i) UpdateItemAt(i, listData[i]);
    } else {
        DestroyRows();
        for (const Json& itemData : ToList(listData)) AddRow(itemData);
    }
    // Five rows at an item width of 120 make the list 600 wide.
    if (autoWidth && itemWidth > 0) Get<UiRect>()->SetWidth(itemWidth * static_cast<float>(Count(items)));
}

void ListBase::UpdateItemAt(int index, const Json& itemData) {
    listData.Set(index, itemData);
    At(items, index)->RenderItem(itemData);
}

// Drops zero amounts and leaves out the label where there is no name. With the prefix "x", {"a":
// 50, "b": 0} becomes a single row with icon "a" and value "x50".
Json ListBase::ItemsConfigToListData(const Json& itemsConfig, std::string_view valuePrefix) {
    const Json rows = Json::Array();
    for (const auto& [itemId, amount] : itemsConfig.Members()) {
        if (amount.ToDouble() == 0) continue;
        const Json row = Json::Object({{"icon", itemId}});
        if (const Json name = DisplayName(itemId); !name.IsNull()) row.Set("label", name);
        row.Set("value", Format("{}{}", valuePrefix, amount.ToString()));
        rows.Add(row);
    }
    return rows;
}

void ListBase::DestroyRows() {
    for (const Ref<ListItem>& row : std::exchange(items, {})) {
        if (!row) continue;
        // It lives to the end of the frame, and must take no room in the layout meanwhile.
        row->SetActive(false);
        row->Object()->Destroy();
    }
}

// Makes at most one row per call, so the cost can be spread over frames. With a count of 3 and one
// row waiting, the calls return true, true and then false.
bool ListBase::MakeRowAhead(int count, int itemPrefabIndex) {
    if (!itemContainer) itemContainer = Object();
    const Ref<SceneObject> prefab = PrefabAt(itemPrefabIndex);
    // Rows destroyed in the meantime must not count towards the number wanted.
    std::erase_if(rowsAhead_, [](const RowAhead& ahead) { return !ahead.row; });
    if (std::ranges::count(rowsAhead_, prefab, &RowAhead::prefab) >= count) return false;
    const Ref<SceneObject> row = prefab->Copy(itemContainer);
    row->SetActive(false);
    rowsAhead_.push_back({prefab, row});
    return true;
}

Ref<SceneObject> ListBase::PrefabAt(int itemPrefabIndex) const {
    return itemPrefabs.empty() ? itemPrefab : At(itemPrefabs, itemPrefabIndex);
}

Ref<SceneObject> ListBase::TakeRow() {
    const auto ahead =
        std::ranges::find_if(rowsAhead_, [&](const RowAhead& one) { return one.row && one.prefab == itemPrefab; });
    if (ahead == rowsAhead_.end()) return itemPrefab->Copy(itemContainer);
    // Copied out first, since erasing invalidates the iterator.
    const Ref<SceneObject> row = ahead->row;
    rowsAhead_.erase(ahead);
    // Where a copy made now would go.
    row->MoveToLast();
    return row;
}

void ListBase::AddRow(const Json& itemData) {
    const Ref<SceneObject> row = TakeRow();
    row->SetLocalScale(Vec3(1));
    // Rows made ahead are waiting inactive.
    row->SetActive(true);
    // The prefab must carry a ListItem, as the result is used unchecked.
    const Ref<ListItem> item = row->Get<ListItem>();
    item->RenderItem(itemData);
    items.push_back(item);
    ConfigManager::AttachUIAudio(row);
}
