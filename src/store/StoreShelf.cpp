/*
 * Turns a store category's item table into the rows of a shelf, and tells how a running super sale
 * affects a category. Each row takes its price, optional fields and, for diamonds, a sale mark
 * with its expiry. Sale state is read while the rows are built, so they must be rebuilt to follow
 * a change.
 */
#include "store/StoreShelf.h"

#include "data/ConfigManager.h"
#include "store/Sales.h"

namespace {

// A glory price wins over the others. Otherwise an undiscounted promo shows its fullPrice if it
// has one, and everything else its price.
void SetPrice(const Json& row, const Json& item, bool isPromo) {
    if (item.ContainsKey("priceGlory")) {
        row.Set("value", item["priceGlory"]);
        row.Set("currencyType", "glory");
        return;
    }
    const bool isFullPrice = isPromo && !item.ContainsKey("discount") && item.ContainsKey("fullPrice");
    row.Set("value", item[isFullPrice ? "fullPrice" : "price"].ToString());
    row.Set("currencyType", item["currencyType"]);
}

void MarkDiamondSale(const Json& row, const std::string& id) {
    const std::optional<SuperSale> sale = SuperSale::Current();
    // While a super sale runs, its pack alone is marked; the first-purchase mark is considered
    // only without one.
    if (sale ? sale->itemId != id : !IsFirstPurchaseDoubled(id)) return;
    row.Set(sale ? "superSale" : "ftx2", true);
    row.Set("expiresOn", (sale ? sale->end : ConfigManager::GetEventEndDate(GameEvent::ftx2)).Ticks());
}

Json BuildRow(StoreCategory category, const std::string& id, const Json& item) {
    const bool isPromo = category == StoreCategory::promo;
    const Json row = Json::Object({{"id", id}, {"icon", id}, {"label", item["name"]}, {"desc", item["desc"]}});
    SetPrice(row, item, isPromo);
    // A key that the item lacks stays out of the row instead of becoming 0.
    for (const auto& [from, to] :
         {std::pair{"VIP", "VIP"}, {"discount", "discount"}, {"buyAmount", "quantity"}, {"bonus", "bonus"}}) {
        if (item.ContainsKey(from)) row.Set(to, item[from].ToInt());
    }
    if (item.ContainsKey("isLimited")) row.Set("isLimited", true);
    if (isPromo && item["desc"].ToString().empty()) row.Set("content", item["content"]);
    if (category == StoreCategory::diamond) MarkDiamondSale(row, id);
    return row;
}

}  // namespace

Json BuildShelfRows(StoreCategory category) {
    const Json rows = Json::Array();
    const Json items = ConfigManager::categorizedInventoryConfig.Get(EnumName(category), Json::Object());
    for (const auto& [id, item] : items.Members()) rows.Add(BuildRow(category, id, item));
    return rows;
}

bool IsOnSuperSale(StoreCategory category) {
    const std::optional<SuperSale> sale = SuperSale::Current();
    return sale && ConfigManager::GetCategoryId(sale->itemId) == EnumName(category);
}

bool IsHiddenBySuperSale(StoreCategory category) {
    // A super sale on a diamond pack hides both of these; one on a promo pack hides just the
    // limited category.
    const bool rotates = category == StoreCategory::promo || category == StoreCategory::limited;
    return rotates && SuperSale::Current() && !IsOnSuperSale(category);
}
