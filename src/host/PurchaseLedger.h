#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "host/Host.h"

/// The host's own record of the purchases that the player paid for, in a file of the data folder apart from the game's
/// store: each purchase is owed from its confirmation until the game says it is delivered, and then stays on record.
/// Every change is on the disk before the call that makes it returns.
class PurchaseLedger {
public:
    explicit PurchaseLedger(std::filesystem::path folder);

    /// Keeps a new purchase as owed. None, and nothing is paid, when it cannot be kept.
    std::optional<OwedPurchase> Take(const std::string& key) const;
    /// None when the record cannot be read.
    std::optional<std::vector<OwedPurchase>> Owed() const;
    /// Logs a failure: the purchase then stays owed.
    void MarkDelivered(const std::string& purchaseId) const;

    /// What the purchase dialog runs once the player confirms: the purchase is kept, then the game hears of it.
    Host::RewardCallback Confirming(const std::string& key, Host::PurchaseCallback onPurchase) const;

    static constexpr const char* kFileName = "purchases.json";

private:
    /// An empty record when there is no file; none when it cannot be read.
    std::optional<Json> Read() const;
    /// Replaces the file in one step and waits until the disk holds it. Throws when it cannot.
    void Write(const Json& record) const;

    std::filesystem::path file_;
};
