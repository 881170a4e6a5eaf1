/*
 * Decides whether a sale popup may appear, draws a pack for it and shows its price, contents and a
 * countdown. `TryShow` draws from the static `pool`, and `Show` refills that pool straight away,
 * so each refill prepares the next showing, not the current one. The count `totalShown` in the
 * save decides how wide the pool is during daily offers. `idPack` keeps the pack on display until
 * the buy button reads it.
 */
#include "store/PopUpStarterPack.h"

#include "arena/FirebaseMP.h"
#include "data/AnalyticManager.h"
#include "data/ConfigManager.h"
#include "data/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "menus/lists/ListBase.h"
#include "menus/tutorial/TutorialManagerGUI.h"
#include "store/Purchaser.h"
#include "store/Sales.h"

REGISTER_BEHAVIOUR(PopUpStarterPack);

namespace {

using enum IAP_PopUp_Location;

constexpr int kShowingsOfTheDaysPack = 2;
/// By `IAP_PopUp_Location`.
constexpr IAPLocation kPurchaseLocations[] = {IAPLocation::PopUpSale_doneTutUpgrade,
                                              IAPLocation::PopUpSale_dailyAppLaunch, IAPLocation::PopUpAfterPlay_galaxy,
                                              IAPLocation::PopUpAfterPlay_versus, IAPLocation::PopUpSale_offerButton};

// Callers write through the returned value, and the change lands in the save itself.
Json Showings() { return ConfigManager::DATA_GAMESAVE["iapPopUp"]; }

/// Empty when every starter pack is bought.
std::string DrawStarterPack() {
    const std::vector<std::string> unsold = ConfigManager::UnsoldStarterPacks();
    return unsold.empty() ? "" : Random::Game().Pick(unsold);
}

// Packs already on offer in the save win, the last of them first. After that comes a random daily
// pack in the daily offer phase, and otherwise a random unsold starter pack, which may be an empty
// string.
std::string ChoosePack() {
    const std::vector<std::string> offered = ToArrayString(ConfigManager::DATA_GAMESAVE["promo"].Get("packIds"));
    if (!offered.empty()) return offered.back();
    if (IsDailyOfferPhase()) return Random::Game().Pick(ConfigManager::promoDailyPackIds);
    return DrawStarterPack();
}

}  // namespace

void PopUpStarterPack::Describe(Fields& fields) {
    PopUpBase2::Describe(fields);
    REQUIRED_FIELDS(textName, textInfo, textPrice, textTimeCountdown, imagePack, listReward);
    OPTIONAL_FIELDS(isAlreadyShown, objSpecialStarterDay);
    ACTIONS(OnClickBuy);
}

void PopUpStarterPack::OnActivate() { Run(CountDown()); }

bool PopUpStarterPack::TryShow(IAP_PopUp_Location location) {
    const bool isUnwelcome =
        instance()->isAlreadyShown || ConfigManager::isOnGUITutorial || !TutorialManagerGUI::isTutDone("E3a");
    // The offer button is the player's own request, so it passes even during a tutorial or after
    // an earlier showing.
    if (location != offerButton && isUnwelcome) return false;
    // A missing count also starts a cycle, so the later reads and increments find a number.
    if (location == doneTutUpgrade || location == dailyAppLaunch || !Showings().ContainsKey("totalShown"))
        InitSession();
    Validate();
    if (pool.empty()) return false;
    if (location == endGameGalaxy || location == endGameVersus) GameManager::showSalePopUp = false;
    Purchaser::currentIAPLocation = At(kPurchaseLocations, static_cast<int>(location));
    const std::string packId = Random::Game().Pick(pool);
    Log::Info(Format("PopUpStarterPack.TryShow: {}; discounted: True", EnumName(location)));
    instance()->Show(packId, location == offerButton);
    return true;
}

void PopUpStarterPack::Validate() {
    if (pool.empty()) RefreshPool();
}

void PopUpStarterPack::InitSession() {
    Showings().Set("totalShown", 0);
    ConfigManager::SaveGame();
}

void PopUpStarterPack::RefreshPool() {
    pool.clear();
    // A running super sale replaces everything else: the pool then holds its item alone.
    if (const std::optional<SuperSale> sale = SuperSale::Current()) return pool.push_back(sale->itemId);

    const std::string chosen = ChoosePack();
    if (!chosen.empty()) pool.push_back(chosen);
    if (IsDailyOfferPhase()) {
        // `Show` raises the count before it refills. After the first showing of a cycle the count
        // is 1, and the pool holds nothing but the chosen pack; after the second it is 2, and the
        // other non-starter promo packs join in.
        if (Showings().Get("totalShown", 0).ToInt() < kShowingsOfTheDaysPack) return pool.push_back(chosen);
        for (const std::string& id : ConfigManager::CONFIG_Equips["promo_pack"].Keys()) {
            if (id != chosen && !Contains(id, "starter")) pool.push_back(id);
        }
    }
    const bool isLastStarterDay =
        ConfigManager::GetDaysFromFirstLaunch() == ConfigManager::CONFIG_Game["starterPacks"].Count();
    // This method is static and can run before the popup exists, hence the test of `instance()`.
    if (isLastStarterDay && instance() && instance()->objSpecialStarterDay)
        instance()->objSpecialStarterDay->SetActive(true);
}

void PopUpStarterPack::Show(const std::string& packId, bool ignoreAddShowns) {
    AnalyticManager::ReportEventParam("PopUpSale_Open", {"PackID", packId});
    idPack = packId;
    Validate();
    // Openings through the offer button don't use up the showings of the day's pack. The count has
    // to rise before `RefreshPool`, which reads it.
    if (!ignoreAddShowns) AddOrSetInt(Showings(), "totalShown", 1);
    RefreshPool();
    Log::Info("SHOW POP UP SALE: " + idPack);

    const Json pack = ConfigManager::mergedInventoryConfig[idPack];
    textName->SetText(pack["name"].ToString());
    textPrice->SetText(pack["price"].ToString());
    imagePack->LoadSprite(std::string(ConfigManager::iconPath_item) + idPack);
    listReward->RenderList(ShowContent(pack));
    Open();
}

Json PopUpStarterPack::ShowContent(const Json& pack) const {
    if (pack.ContainsKey("content")) {
        textInfo->SetText(pack["desc"].ToString());
        return ListBase::ItemsConfigToListData(pack["content"], "x");
    }
    const std::optional<SuperSale> sale = SuperSale::Current();
    // With neither contents nor a sale to describe, the reward list is empty and the info text
    // stays as it was.
    if (!sale) return Json::Array();
    const int amount = pack["buyAmount"].ToInt();
    // Line breaks become spaces first and pairs of spaces are then merged, so "A \nB" ends up as
    // "A B".
    textInfo->SetText(
        Replace(Replace(sale->Describe(pack["desc"].ToString(), amount, "diamond"), "\n", " "), "  ", " "));
    return Json::Array({Json::Object({{"icon", "diamond"}, {"value", amount}}),
                        Json::Object({{"icon", "diamond"}, {"value", "+" + ToText(sale->ExtraFor(amount))}})});
}

Routine PopUpStarterPack::CountDown() {
    while (true) {
        // The sale is looked up again every second, so when it ends the countdown moves on to the
        // promo refresh time. A moment already past shows as zero, not as a negative time.
        const std::optional<SuperSale> sale = SuperSale::Current();
        const TimeSpan left = (sale ? sale->end : PromoRefreshTime()) - FirebaseMP::GetServerTime();
        textTimeCountdown->SetText(ToStringHHMMSS(std::max(left, TimeSpan()), false));
        co_await Wait::Seconds(1);
    }
}

void PopUpStarterPack::OnClickBuy() {
    // `idPack` outlives the popup, so the product can still be looked up after closing.
    Close();
    Purchaser::instance()->BuyProductID(ConfigManager::mergedInventoryConfig[idPack]["sku"].ToString());
}
