#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/IAPLocation.h"
#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"
#include "host/Host.h"

struct IAPPackage {
    std::string productID;
    /// Empty unless the host knows a price.
    std::string localizedPrice;
};

/// Why the host's store could not list the products.
enum class CatalogueFailure { StoreUnavailable, NoProducts, AppUnknown };
ENUM_NAMES(CatalogueFailure, StoreUnavailable, NoProducts, AppUnknown);

/// Why the host's store turned a purchase down.
enum class PurchaseFailure { Cancelled, PaymentDeclined, ProductUnavailable, Unknown };
ENUM_NAMES(PurchaseFailure, Cancelled, PaymentDeclined, ProductUnavailable, Unknown);

/// The host's store as the catalogue sees it: a price text for each product that it sells.
class ProductCatalogue {
public:
    /// Empty for a product that the store does not know.
    std::string LocalizedPrice(const std::string& productId) const;
};

/// Asks the host for a real-money purchase, and grants the product when the host answers. It outlives the scenes.
class Purchaser : public Behaviour {
public:
    static constexpr const char* kProductID_diamond1 = "diamond1";
    static constexpr const char* kProductID_diamond2 = "diamond2";
    static constexpr const char* kProductID_diamond3 = "diamond3";
    static constexpr const char* kProductID_diamond4 = "diamond4";
    static constexpr const char* kProductID_diamond5 = "diamond5";
    static constexpr const char* kProductID_diamond6 = "diamond6";
    static constexpr const char* kProductID_ud1_starter_099 = "ud1_starter_099";
    static constexpr const char* kProductID_ud1_starter_499 = "ud1_starter_499";
    static constexpr const char* kProductID_ud1_starter_999 = "ud1_starter_999";
    static constexpr const char* kProductID_ud1_daily_cube_099 = "ud1_daily_cube_099";
    static constexpr const char* kProductID_ud1_daily_cube_499 = "ud1_daily_cube_499";
    static constexpr const char* kProductID_ud1_daily_cube_1999 = "ud1_daily_cube_1999";
    static constexpr const char* kProductID_ud1_daily_potion_099 = "ud1_daily_potion_099";
    static constexpr const char* kProductID_ud1_daily_potion_499 = "ud1_daily_potion_499";
    static constexpr const char* kProductID_ud1_daily_potion_999 = "ud1_daily_potion_999";
    static constexpr const char* kProductID_ud1_daily_money_099 = "ud1_daily_money_099";
    static constexpr const char* kProductID_ud1_daily_money_499 = "ud1_daily_money_499";
    static constexpr const char* kProductID_ud1_daily_money_999 = "ud1_daily_money_999";
    // The twins only carry the full price that a discounted pack is shown against.
    static constexpr const char* kProductID_ud1_starter_099_100 = "ud1_starter_099.100";
    static constexpr const char* kProductID_ud1_starter_499_100 = "ud1_starter_499.100";
    static constexpr const char* kProductID_ud1_starter_999_100 = "ud1_starter_999.100";
    static constexpr const char* kProductID_ud1_daily_cube_099_100 = "ud1_daily_cube_099.100";
    static constexpr const char* kProductID_ud1_daily_cube_499_100 = "ud1_daily_cube_499.100";
    static constexpr const char* kProductID_ud1_daily_cube_1999_100 = "ud1_daily_cube_1999.100";
    static constexpr const char* kProductID_ud1_daily_potion_099_100 = "ud1_daily_potion_099.100";
    static constexpr const char* kProductID_ud1_daily_potion_499_100 = "ud1_daily_potion_499.100";
    static constexpr const char* kProductID_ud1_daily_potion_999_100 = "ud1_daily_potion_999.100";
    static constexpr const char* kProductID_ud1_daily_money_099_100 = "ud1_daily_money_099.100";
    static constexpr const char* kProductID_ud1_daily_money_499_100 = "ud1_daily_money_499.100";
    static constexpr const char* kProductID_ud1_daily_money_999_100 = "ud1_daily_money_999.100";

    /// The 18 products that can be bought, then the twins of the 12 packs, in the same order.
    static const std::array<std::string, 30> kProductIDs;
    static inline IAPLocation currentIAPLocation = IAPLocation::StoreGem;
    static Ref<Purchaser> instance() { return instance_; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

    /// Declares the products to the host's store, which lists them once the tables are loaded.
    void InitializePurchasing();
    static bool IsInitialized() { return m_StoreController.has_value(); }
    static void RestorePurchases();

    /// The host's store answers the declaration with one of these.
    void OnInitialized(const ProductCatalogue& controller);
    void OnInitializeFailed(CatalogueFailure reason);
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason);

    /// Anything but one of the 18 products is only logged.
    void BuyProductID(const std::string& productId);
    /// The host's answer to a purchase that the player paid for, whichever purchaser asked for it: delivers it.
    static void Reward(const OwedPurchase& purchase);
    /// Grants what the purchase bought unless the save holds it already, then tells the host that it is delivered.
    /// `isFromBefore` for a purchase that an earlier run did not store.
    static void Deliver(const OwedPurchase& purchase, bool isFromBefore = false);
    /// Grants a product, ends the adverts and saves, with the purchase's id when there is one. It logs a failure and
    /// never throws.
    static void OnIapDone(const std::string& sku, const std::string& purchaseId = {}, bool isFromBefore = false);
    /// Whether the save holds what this purchase bought.
    static bool IsDelivered(const std::string& purchaseId);
    static void OnClosePopUpCongrat_diamond();

    /// The product of the open purchase; empty when there is none.
    std::string id;
    std::vector<IAPPackage> packList;

private:
    Routine ListProducts();
    /// Once the menus stand: what the host still owes, from purchases that no earlier run stored.
    Routine DeliverOwed();
    void LoadProductDetails();

    static inline Ref<Purchaser> instance_;
    static inline std::optional<ProductCatalogue> m_StoreController;
    bool isListing = false;
};
