#include "store/Purchaser.h"

#include "data/ConfigManager.h"
#include "data/helpers/JsonHelpers.h"
#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "host/Host.h"
#include "match/audio/AudioManager.h"
#include "menus/GUIManager2.h"
#include "menus/SceneLoadingBar.h"
#include "menus/TopBar.h"
#include "menus/popups/PopUpCongratulation.h"
#include "store/PopUpStarterPack.h"
#include "store/PopUpStore.h"
#include "store/Sales.h"

REGISTER_BEHAVIOUR(Purchaser);

namespace {

constexpr size_t kBuyable = 18;
constexpr size_t kDiamondPacks = 6;
constexpr const char* kFullPriceSuffix = ".100";
/// The save's ids of the purchases that it holds, kept until the host no longer hands them over.
constexpr const char* kDeliveredIds = "delivered";
constexpr const char* kFromBeforeTitle = "补发：上次未到账的购买";

std::string BaseId(const std::string& productId) { return productId.substr(0, productId.find('.')); }

/// The store's rows, the buy popup and the sale popup show the host's price text. The shipped table keeps its own, so
/// the catalogues take a copy of the item's record that holds it.
void ShowLocalPrice(const std::string& itemId, const char* key, const std::string& price) {
    const Json record = ConfigManager::mergedInventoryConfig[itemId].Clone();
    record.Set(key, price);
    record.Freeze();
    ConfigManager::mergedInventoryConfig.Set(itemId, record);
    ConfigManager::categorizedInventoryConfig[record["storeCategory"].ToString()].Set(itemId, record);
}

/// Empty for what cannot be bought.
std::string HostKeyOf(const std::string& productId) {
    const auto buyable = std::span(Purchaser::kProductIDs).first(kBuyable);
    const auto found = std::ranges::find(buyable, productId);
    if (found == buyable.end()) return "";
    return found - buyable.begin() < static_cast<ptrdiff_t>(kDiamondPacks) ? Replace(productId, "diamond", "diamond_")
                                                                           : productId;
}

/// Empty for a key that the host was never asked for.
std::string ProductOfKey(const std::string& key) {
    const auto buyable = std::span(Purchaser::kProductIDs).first(kBuyable);
    const auto found = std::ranges::find_if(buyable, [&](const std::string& sku) { return HostKeyOf(sku) == key; });
    return found == buyable.end() ? "" : *found;
}

Json DeliveredIds() {
    const Json iap = GetOrAddObject(ConfigManager::DATA_GAMESAVE, "IAP");
    // A damaged list must not hold back every purchase to come.
    if (!GetOrAddArray(iap, kDeliveredIds).IsArray()) iap.Set(kDeliveredIds, Json::Array());
    return iap[kDeliveredIds];
}

bool HoldsId(const Json& ids, const std::string& purchaseId) {
    if (!ids.IsArray()) return false;
    return std::ranges::any_of(ids.Values(),
                               [&](const Json& id) { return id.IsString() && id.ToString() == purchaseId; });
}

/// What a new process would load holds the purchase, as of the last flush that the store has settled.
bool IsStored(const std::string& purchaseId) {
    const KeyValueStore::Entries& flushed = KeyValueStore::Current().Flushed();
    const auto entry = flushed.find(std::string(ConfigManager::betaPrefix) + "GameSave");
    if (entry == flushed.end() || !std::holds_alternative<std::string>(entry->second)) return false;
    try {
        return HoldsId(Json::Parse(std::get<std::string>(entry->second)).Get("IAP").Get(kDeliveredIds), purchaseId);
    } catch (const std::exception&) {
        return false;
    }
}

/// Forgets the ids that the host no longer hands over: they cannot come back.
void ForgetDelivered(const std::vector<OwedPurchase>& owed) {
    const Json ids = DeliveredIds();
    for (int index = ids.Count() - 1; index >= 0; --index) {
        const Json id = ids[index];
        const bool isOwed =
            id.IsString() && std::ranges::any_of(owed, [&](const OwedPurchase& p) { return p.id == id.ToString(); });
        if (!isOwed) ids.RemoveAt(index);
    }
}

/// None outside the menus.
Ref<PopUpCongratulation> RewardPopUp() { return GUIManager2::instance() ? PopUpCongratulation::instance() : nullptr; }

int DiamondsOf(const std::string& sku, int buyAmount) {
    const std::optional<SuperSale> sale = SuperSale::Current();
    if (sale && sale->itemId == sku) return sale->AmountFor(buyAmount);
    return IsFirstPurchaseDoubled(sku) ? 2 * buyAmount : buyAmount;
}

/// How the reward popup shows a grant, once the grant is stored.
using RewardShow = std::function<void(PopUpCongratulation&, const std::string& title)>;

RewardShow GrantDiamonds(const std::string& sku, const Json& item) {
    const int amount = DiamondsOf(sku, item["buyAmount"].ToInt());
    ConfigManager::AddCurrency(CurrencyType::diamond, amount, false, ItemSource::StoreNormal);
    AddOrSetInt(ConfigManager::DATA_GAMESAVE, "boughtDiamonds", amount);
    return [amount](PopUpCongratulation& popUp, const std::string& title) {
        popUp.ShowItem("diamond", amount, Purchaser::OnClosePopUpCongrat_diamond, title);
    };
}

RewardShow GrantBundle(const std::string& sku, const Json& item) {
    if (item.Get("once", false).ToBool())
        AddUniqueString(GetOrAddArray(ConfigManager::DATA_GAMESAVE["promo"], "exclude"), sku);
    const Json contents = ConfigManager::CONFIG_Equips["promo_pack"][sku]["content"];
    ConfigManager::AddItemsToInventory(contents, ItemSource::StorePromo);
    ConfigManager::RefreshPromo(false, sku, false);
    // The next sale popup must not draw the pack just bought from the pool of its last showing.
    PopUpStarterPack::RefreshPool();
    return [contents](PopUpCongratulation& popUp, const std::string& title) { popUp.Show(contents, true, {}, title); };
}

/// The player paid real money: what was granted must be on the disk before the player is shown it and before the host
/// stops handing the purchase over, or a kill in between would take it back. False when it is not.
bool StoreNow() {
    ConfigManager::SaveGame();
    const bool isSettled = KeyValueStore::Current().Settle();
    ConfigManager::TellOfFailedSaves();
    return isSettled;
}

void EndAdverts() {
    ConfigManager::isAdsEnabled = false;
    ConfigManager::DATA_GAMESAVE.Set("isAdsEnabled", false);
    ConfigManager::UpdateAchievement(Achievement::achievementNobodyLikesAds);
}

IAPLocation LocationOf(const std::string& sku) {
    if (Contains(sku, "starter")) return IAPLocation::StarterSale;
    if (Contains(sku, "daily")) return IAPLocation::DailySale;
    return Contains(sku, "diamond") ? IAPLocation::StoreGem : Purchaser::currentIAPLocation;
}

void RefreshMenus() {
    if (!GUIManager2::instance() || !TopBar::instance() || !AudioManager::instance()) return;
    for (const float delay : {0.0f, 0.5f, 1.0f}) TopBar::instance()->RefreshResource(delay);
    AudioManager::OnGoldBought();
    const Ref<PopUpStore> store = PopUpStore::instance();
    if (store && store->isOpened) store->RenderContent(store->selectedCategoryIndex());
}

}  // namespace

std::string ProductCatalogue::LocalizedPrice(const std::string& productId) const {
    return Host::Current().LocalPrice(productId);
}

const std::array<std::string, 30> Purchaser::kProductIDs = {
    kProductID_diamond1,
    kProductID_diamond2,
    kProductID_diamond3,
    kProductID_diamond4,
    kProductID_diamond5,
    kProductID_diamond6,
    kProductID_ud1_starter_099,
    kProductID_ud1_starter_499,
    kProductID_ud1_starter_999,
    kProductID_ud1_daily_cube_099,
    kProductID_ud1_daily_cube_499,
    kProductID_ud1_daily_cube_1999,
    kProductID_ud1_daily_potion_099,
    kProductID_ud1_daily_potion_499,
    kProductID_ud1_daily_potion_999,
    kProductID_ud1_daily_money_099,
    kProductID_ud1_daily_money_499,
    kProductID_ud1_daily_money_999,
    kProductID_ud1_starter_099_100,
    kProductID_ud1_starter_499_100,
    kProductID_ud1_starter_999_100,
    kProductID_ud1_daily_cube_099_100,
    kProductID_ud1_daily_cube_499_100,
    kProductID_ud1_daily_cube_1999_100,
    kProductID_ud1_daily_potion_099_100,
    kProductID_ud1_daily_potion_499_100,
    kProductID_ud1_daily_potion_999_100,
    kProductID_ud1_daily_money_099_100,
    kProductID_ud1_daily_money_499_100,
    kProductID_ud1_daily_money_999_100,
};

void Purchaser::Describe(Fields&) {}

void Purchaser::OnCreate() {
    instance_ = this;
    Object()->KeepAcrossScenes();
}

// The catalogue is the host's answer to this purchaser: the next one declares the products again.
void Purchaser::OnDestroy() {
    if (instance_ == this) m_StoreController.reset();
}

void Purchaser::OnStart() {
    if (!m_StoreController) InitializePurchasing();
    Run(DeliverOwed());
}

Routine Purchaser::DeliverOwed() {
    // The reward popup shows what arrives, so the menus must stand, and the save must be loaded to know what it holds.
    co_await Wait::Until([] { return ConfigManager::LOADED_ALL && RewardPopUp() && !SceneLoadingBar::isShown; });
    const std::optional<std::vector<OwedPurchase>> owed = Host::Current().OwedPurchases();
    if (!owed)
        co_return Log::Problem("The host cannot tell which purchases it still owes; they wait for the next start");
    ForgetDelivered(*owed);
    for (const OwedPurchase& purchase : *owed) Deliver(purchase, true);
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized() || std::exchange(isListing, true)) return;
    Run(ListProducts());
}

Routine Purchaser::ListProducts() {
    // The host's store answers on a later frame, and its prices go into the tables, so they must be there first.
    co_await Wait::Until([] { return ConfigManager::LOADED_ALL; });
    co_await Wait::NextFrame();
    isListing = false;
    OnInitialized(ProductCatalogue());
}

void Purchaser::OnInitialized(const ProductCatalogue& controller) {
    Log::Info("OnInitialized: PASS");
    m_StoreController = controller;
    LoadProductDetails();
}

void Purchaser::OnInitializeFailed(CatalogueFailure reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:" + EnumName(reason));
}

void Purchaser::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
    Log::Info(Format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, EnumName(reason)));
}

void Purchaser::LoadProductDetails() {
    packList.clear();
    for (const std::string& productId : kProductIDs) {
        IAPPackage& pack = packList.emplace_back(IAPPackage{productId, ""});
        if (ConfigManager::isOnEditor) continue;
        const std::string price = m_StoreController->LocalizedPrice(productId);
        if (price.empty()) continue;
        pack.localizedPrice = price;
        ShowLocalPrice(BaseId(productId), productId.ends_with(kFullPriceSuffix) ? "fullPrice" : "price", price);
    }
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + Host::Current().DeviceName());
}

void Purchaser::BuyProductID(const std::string& productId) {
    Log::Info(productId);
    const std::string key = HostKeyOf(productId);
    if (key.empty()) return;
    // While another purchase is open the host drops this one, which must then not take its place.
    if (Host::Current().RequestPurchase(key, Reward)) id = productId;
    Log::Info(productId);
}

void Purchaser::Reward(const OwedPurchase& purchase) {
    if (instance_) instance_->id.clear();
    Deliver(purchase);
}

void Purchaser::Deliver(const OwedPurchase& purchase, bool isFromBefore) {
    const std::string sku = ProductOfKey(purchase.key);
    // Paid for but not sold here: it stays owed, for the host to settle.
    if (sku.empty())
        return Log::Problem(Format("Purchase {} is of {}, which is not for sale", purchase.id, purchase.key));
    if (IsDelivered(purchase.id)) {
        Log::Info(Format("Purchase {} of {} is held already", purchase.id, sku));
        if (IsStored(purchase.id)) Host::Current().MarkDelivered(purchase.id);
        return;
    }
    OnIapDone(sku, purchase.id, isFromBefore);
}

bool Purchaser::IsDelivered(const std::string& purchaseId) {
    return HoldsId(ConfigManager::DATA_GAMESAVE.Get("IAP").Get(kDeliveredIds), purchaseId);
}

void Purchaser::OnIapDone(const std::string& sku, const std::string& purchaseId, bool isFromBefore) {
    try {
        // The id goes into the write of the goods, so no start grants them again nor loses them; should a step fail,
        // the id stays with what was granted, and no start repeats the failure.
        if (!purchaseId.empty()) AddUniqueString(DeliveredIds(), purchaseId);
        const std::string baseId = BaseId(sku);
        const Json item = ConfigManager::mergedInventoryConfig[baseId];
        const std::string category = item["storeCategory"].ToString();
        RewardShow showReward;
        if (category == "diamond") showReward = GrantDiamonds(baseId, item);
        if (category == "promo") showReward = GrantBundle(baseId, item);
        EndAdverts();
        currentIAPLocation = LocationOf(baseId);
        ConfigManager::RecordIAP(baseId, std::nullopt, currentIAPLocation);
        if (StoreNow() && !purchaseId.empty() && IsStored(purchaseId)) Host::Current().MarkDelivered(purchaseId);
        const std::string title = isFromBefore ? kFromBeforeTitle : "";
        if (const auto popUp = RewardPopUp(); popUp && showReward) showReward(*popUp, title);
        RefreshMenus();
        Log::Info("IAP DONE: " + baseId);
    } catch (const std::exception& error) {
        Log::Problem(Format("IAP EXCEPTION: {}", error.what()));
    }
}

void Purchaser::OnClosePopUpCongrat_diamond() { ConfigManager::RefreshVIP(); }
