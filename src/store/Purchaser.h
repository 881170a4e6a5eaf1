#pragma once

#include <string>
#include <vector>

#include "data/IAPLocation.h"
#include "engine/scene/Behaviour.h"

struct IAPPackage {
    std::string productID;
    /// Empty unless the host knows a price.
    std::string localizedPrice;
};

/// Asks the host for a real-money purchase, and grants the product when the host answers. It outlives the scenes.
class Purchaser : public Behaviour {
public:
    /// The 18 products, then the twins of the 12 packs, which only carry their full prices.
    static const std::vector<std::string> kProductIDs;
    static inline IAPLocation currentIAPLocation = IAPLocation::StoreGem;
    static Ref<Purchaser> Instance() { return m_Instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    /// Copies the host's local prices into the catalogue, once, as soon as the tables are loaded.
    void InitializePurchasing();
    static bool IsInitialized() { return isInitialized; }
    static void RestorePurchases();

    /// Anything but one of the 18 products is only logged.
    void BuyProductID(const std::string& productId);
    /// The host's answer. Does nothing when no purchase is open.
    void Reward();
    /// Grants a product, ends the adverts and saves. It logs a failure and never throws.
    static void OnIapDone(const std::string& sku);
    static void OnClosePopUpCongrat_diamond();

    /// The product of the open purchase; empty when there is none.
    std::string id;
    std::vector<IAPPackage> packList;

private:
    void LoadProductDetails();

    static inline Ref<Purchaser> m_Instance;
    static inline bool isInitialized = false;
};
