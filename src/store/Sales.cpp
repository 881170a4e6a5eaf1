/*
 * Answers from the save, the tables and the server clock which sales and offers are running, and
 * works out what a super sale pays.
 */
#include "store/Sales.h"

#include "arena/FirebaseMP.h"
#include "data/ConfigManager.h"

std::optional<SuperSale> SuperSale::Current() {
    if (!ConfigManager::IsGameEventGoing(GameEvent::server_sale_super)) return std::nullopt;
    const Json sale = ConfigManager::DATA_GAMESAVE["events"]["server_sale_super"];
    return SuperSale{sale["itemId"].ToString(), sale["xRate"].ToFloat(), DateTime(sale["end"].ToLong())};
}

int SuperSale::AmountFor(int buyAmount) const { return RoundToInt(xRate * buyAmount); }

// Rounds down, so a fraction is not promised: 5 at rate 1.5 has 2.5 extra, given as 2.
int SuperSale::ExtraFor(int buyAmount) const { return FloorToInt(xRate * buyAmount - buyAmount); }

std::string SuperSale::Describe(std::string_view desc, int buyAmount, std::string_view unit) const {
    return Replace(desc, " diamond", Format("<color=yellow> + {}</color> {}", ExtraFor(buyAmount), unit));
}

// A pack with no entry under `packs` reads as 0 and still qualifies.
bool IsFirstPurchaseDoubled(const std::string& sku) {
    return ConfigManager::GetEventEndDate(GameEvent::ftx2) > FirebaseMP::GetServerTime() &&
           ConfigManager::DATA_GAMESAVE.Get("IAP").Get("packs").Get(sku, 0).ToInt() == 0;
}

// With 3 starter packs, this first holds at a day count of 4.
bool IsDailyOfferPhase() {
    return ConfigManager::GetDaysFromFirstLaunch() > ConfigManager::CONFIG_Game["starterPacks"].Count();
}

DateTime PromoRefreshTime() { return DateTime(ConfigManager::DATA_GAMESAVE["promo"]["nextRefresh"].ToLong()); }
