#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The sale of one pack at a multiple of its amount, while that event runs.
struct SuperSale {
    static std::optional<SuperSale> Current();

    int AmountFor(int buyAmount) const;
    int ExtraFor(int buyAmount) const;
    /// A pack's description with the extra diamonds written in before `unit`.
    std::string Describe(std::string_view desc, int buyAmount, std::string_view unit) const;

    std::string itemId;
    float xRate = 1;
    DateTime end;
};

/// Whether this pack would now pay double, as each does once during the first-purchase event.
bool IsFirstPurchaseDoubled(const std::string& sku);
/// After the starter days, a new pack is offered every day.
bool IsDailyOfferPhase();
DateTime PromoRefreshTime();
