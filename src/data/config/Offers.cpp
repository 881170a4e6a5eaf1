/*
 * Picks the promo packs on offer, builds the shop's promo shelf from them, and counts purchases.
 * InitPromoGroupConfig sorts the packs by group and has to run before RefreshPromo, which reads
 * those groups. RefreshPromo replaces the saved "promo" record when a draw is due or forced, then
 * rebuilds the shelf from whatever record is saved. In the starter phase the offer goes by the day
 * since first launch; after it, one daily pack is drawn by weight.
 */
#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/Utils.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"

namespace {

using PackIds = std::vector<std::string>;

// The order in the config matters, because StarterOffer uses the day as an index into this list.
PackIds StarterPacks() { return ToArrayString(ConfigManager::CONFIG_Game["starterPacks"]); }

/// Each starter pack has its own day, and one more day offers them all.
bool IsStarterPhase() { return ConfigManager::GetDaysFromFirstLaunch() <= Count(StarterPacks()); }

/// The highest diamond threshold that the player reaches adds to the pack's weight.
int DailyWeight(const Json& pack) {
    const int diamonds = ConfigManager::GetCurrency(CurrencyType::diamond);
    int bonus = 0;
    // A later match overwrites an earlier one, so the thresholds have to come in ascending order.
    // With {"100": 5, "500": 20}, 300 diamonds add 5 and 600 add 20.
    for (const auto& [threshold, weight] : pack.Get("gemWeight", Json::Object()).Members()) {
        if (ParseInt(threshold) <= diamonds) bonus = weight.ToInt();
    }
    return pack["weight"].ToInt() + bonus;
}

// Draws one pack at random by weight, or gives an empty list when no pack qualifies. Both vectors
// grow together, so the index rolled from the weights fits the candidates.
PackIds DrawDailyOffer(const Json& excluded) {
    PackIds candidates;
    std::vector<float> weights;
    for (const auto& [packId, pack] : ConfigManager::promoGroupConfig["daily"].Members()) {
        const int weight = DailyWeight(pack);
        // A weight of zero or less takes a pack out of the draw, so a negative gem weight can hide
        // a pack from rich players.
        if (weight <= 0 || ContainsString(excluded, packId)) continue;
        candidates.push_back(packId);
        weights.push_back(static_cast<float>(weight));
    }
    if (candidates.empty()) return {};
    return {At(candidates, Utils::RollChance(weights))};
}

PackIds StarterOffer(const Json& excluded) {
    PackIds offer = StarterPacks();
    // With three packs, days 0 to 2 offer the pack of that index, and day 3 keeps the whole list.
    if (const int day = ConfigManager::GetDaysFromFirstLaunch(); day < Count(offer)) offer = PackIds{At(offer, day)};
    // Exclusion comes after the day's choice; done earlier, it would shift the packs to other
    // days. The offer is empty if the day's only pack is excluded.
    std::erase_if(offer, [&](const std::string& packId) { return ContainsString(excluded, packId); });
    return offer;
}

Json DrawPromo(const Json& oldPromo, const std::string& forceExcludeItem) {
    const Json excluded = oldPromo.Get("exclude", Json::Array());
    if (!forceExcludeItem.empty()) AddUniqueString(excluded, forceExcludeItem);
    // The next draw falls a full day after this one by server time, not at midnight.
    const Json promo = Json::Object({{"nextRefresh", FirebaseMP::GetServerTime().AddDays(1).Ticks()}});
    // The exclusions outlive this draw only in the starter phase. Later they still apply to the
    // current draw but are not saved, so a daily pack can return at the next one.
    if (IsStarterPhase() && excluded.Count() > 0) promo.Set("exclude", excluded);
    promo.Set("packIds", ToJsonArray(IsStarterPhase() ? StarterOffer(excluded) : DrawDailyOffer(excluded)));
    return promo;
}

// An empty record is due at once, and the count is tested first so that "nextRefresh" is not read
// from it.
bool IsDrawDue(const Json& promo) {
    return promo.Count() == 0 || DateTime(promo["nextRefresh"].ToLong()) <= FirebaseMP::GetServerTime();
}

/// The offer comes first; the other packs of the phase follow at their full price, but a starter pack already
/// bought is not for sale again.
Json PromoShelf(const Json& promo) {
    const Json packs = ConfigManager::CONFIG_Equips["promo_pack"];
    const Json shelf = Json::Object();
    for (const std::string& packId : ToArrayString(promo["packIds"])) shelf.Set(packId, packs[packId]);
    for (const std::string& packId :
         IsStarterPhase() ? ConfigManager::UnsoldStarterPacks() : ConfigManager::promoDailyPackIds) {
        if (shelf.ContainsKey(packId)) continue;
        // The copy keeps the removal of the discount below from changing the shared config, where
        // the pack may be offered at a discount another day.
        shelf.Set(packId, packs[packId].Clone());
        RemoveIfPresent(shelf[packId], "discount");
    }
    return shelf;
}

}  // namespace

void ConfigManager::InitPromoGroupConfig() {
    promoStarterPackIds.clear();
    promoDailyPackIds.clear();
    promoGroupConfig = Json::Object();
    // The groups are created from Game.json first, so that a pack naming an undeclared group is
    // caught below.
    for (const std::string& group : CONFIG_Game["promo"].Keys()) promoGroupConfig.Set(group, Json::Object());
    for (const auto& [packId, pack] : CONFIG_Equips["promo_pack"].Members()) {
        (Contains(packId, "starter") ? promoStarterPackIds : promoDailyPackIds).push_back(packId);
        const std::string group = pack["group"].ToString();
        if (!promoGroupConfig.ContainsKey(group)) Fail("\"promo\" in Configs/Game.json lacks the group \"{}\"", group);
        promoGroupConfig[group].Set(packId, pack);
    }
}

// Goes by the "exclude" list that DrawPromo saves, and keeps the config's order.
std::vector<std::string> ConfigManager::UnsoldStarterPacks() {
    const Json bought = DATA_GAMESAVE["promo"].Get("exclude", Json::Array());
    PackIds unsold = StarterPacks();
    std::erase_if(unsold, [&](const std::string& packId) { return ContainsString(bought, packId); });
    return unsold;
}

void ConfigManager::RefreshPromo(bool markNew, const std::string& forceExcludeItem, bool forceRefreshAll) {
    // Naming an item to exclude forces a draw even before the refresh time, so that item leaves
    // the offer immediately.
    if (forceRefreshAll || !forceExcludeItem.empty() || IsDrawDue(DATA_GAMESAVE["promo"])) {
        DATA_GAMESAVE.Set("promo", DrawPromo(DATA_GAMESAVE["promo"], forceExcludeItem));
        if (markNew) DATA_GAMESAVE.Set("promoSeen", false);
    }
    // The shelf is rebuilt on every call, since the phase can change without a new draw.
    categorizedInventoryConfig.Set("promo", PromoShelf(DATA_GAMESAVE["promo"]));
}

// Counts the purchase in the save under the product id, or under the SKU when there is none. An
// error is logged and goes no further, so the caller does not learn of it.
void ConfigManager::RecordIAP(const std::string& sku, const std::optional<std::string>& productId,
                              IAPLocation location) {
    try {
        const std::string id = productId.value_or(sku);
        AddOrSetInt(GetOrAddObject(GetOrAddObject(DATA_GAMESAVE, "IAP"), "packs"), id, 1);
        // Debug and editor purchases are counted in the save but not reported to analytics.
        if (isLoggedInDebug || isOnEditor) return;
        AnalyticManager::ReportEventParam("IAP", {"PackSku", id, "Location", EnumName(location)});
    } catch (const Error& error) {
        Log::Problem(Format("EXCEPTION: {}", error.what()));
    }
}
