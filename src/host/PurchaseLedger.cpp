/*
 * Keeps a durable JSON record of purchases, so that one survives a closed app until the game has
 * delivered it. `Confirming` wraps the game's callback: the purchase is first written down by
 * `Take` and only then handed over. `Owed` lists what is still open, and `MarkDelivered` closes an
 * entry. Nothing is cached: each operation reads the file again, and a change rewrites it whole.
 */
#include "host/PurchaseLedger.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr const char* kPurchases = "purchases";
constexpr const char* kDamagedSuffix = ".damaged";
constexpr const char* kNotTaken = "购买未完成：无法记录这笔购买，未扣款";

std::string NewPurchaseId() { return Format("{:016x}{:016x}", Random::Entropy(), Random::Entropy()); }

OwedPurchase FromEntry(const Json& entry) { return {entry["id"].ToString(), entry["key"].ToString()}; }

bool IsDelivered(const Json& entry) { return entry.Get("delivered", false).ToBool(); }

/// Each damaged record gets a name of its own, so that none ever replaces another.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    std::filesystem::path name = file.string() + kDamagedSuffix;
    std::error_code unknown;
    // Tries the suffix `.damaged`, then `.damaged2`, `.damaged3` and so on until a name is free.
    for (int number = 2; std::filesystem::exists(name, unknown); ++number)
        name = Format("{}{}{}", file.string(), kDamagedSuffix, number);
    return name;
}

}  // namespace

PurchaseLedger::PurchaseLedger(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}

std::optional<Json> PurchaseLedger::Read() const {
    std::error_code missing;
    // A file that is surely absent means an empty record. If it exists but cannot be read, or the
    // check itself fails and so does the read, the answer is none: treating that as empty would
    // let the next write replace purchases still owed.
    if (!std::filesystem::exists(file_, missing) && !missing) return Json::Object({{kPurchases, Json::Array()}});
    const std::optional<std::string> text = ReadFile(file_);
    if (!text) return std::nullopt;
    try {
        const Json record = Json::Parse(*text, file_.string());
        // A trial run over the entries, with the results thrown away. A malformed entry throws
        // here, where it is handled, and not later in `Owed`, which catches nothing.
        for (const Json& entry : record[kPurchases].Values()) {
            FromEntry(entry);
            IsDelivered(entry);
        }
        return record;
    } catch (const std::exception& error) {
        // Kept aside, never deleted, and a new record begins: the next purchase must not be refused for ever.
        Log::Problem(Format("The record of purchases is damaged and is kept aside: {}", error.what()));
        std::error_code ignored;
        std::filesystem::rename(file_, FreeDamagedName(file_), ignored);
        return Json::Object({{kPurchases, Json::Array()}});
    }
}

void PurchaseLedger::Write(const Json& record) const { WriteFileDurably(file_.string(), record.ToJson()); }

// Returns a purchase only after it has been written. A failure in reading or writing is logged and
// gives none, so the caller must not deliver anything then.
std::optional<OwedPurchase> PurchaseLedger::Take(const std::string& key) const {
    try {
        const std::optional<Json> record = Read();
        if (!record) Fail("cannot read {}", file_.string());
        const OwedPurchase purchase{NewPurchaseId(), key};
        (*record)[kPurchases].Add(Json::Object({{"id", purchase.id}, {"key", key}, {"delivered", false}}));
        Write(*record);
        Log::Info(Format("Purchase {} of {} is paid and owed until it is delivered", purchase.id, key));
        return purchase;
    } catch (const std::exception& error) {
        Log::Problem(Format("The purchase of {} is not taken, for it cannot be recorded: {}", key, error.what()));
        return std::nullopt;
    }
}

std::optional<std::vector<OwedPurchase>> PurchaseLedger::Owed() const {
    const std::optional<Json> record = Read();
    if (!record) return std::nullopt;
    std::vector<OwedPurchase> owed;
    for (const Json& entry : (*record)[kPurchases].Values()) {
        // Delivered entries stay in the file and are passed over here. New ones are added at the
        // end, which gives the order from oldest to newest.
        if (!IsDelivered(entry)) owed.push_back(FromEntry(entry));
    }
    return owed;
}

void PurchaseLedger::MarkDelivered(const std::string& purchaseId) const {
    try {
        const std::optional<Json> record = Read();
        if (!record) Fail("cannot read {}", file_.string());
        bool isChanged = false;
        for (const Json& entry : (*record)[kPurchases].Values()) {
            // Marking the same purchase twice, or an unknown id, changes nothing and causes no
            // write.
            if (entry["id"].ToString() != purchaseId || IsDelivered(entry)) continue;
            entry.Set("delivered", true);
            isChanged = true;
        }
        if (isChanged) Write(*record);
        Log::Info(Format("Purchase {} is delivered", purchaseId));
    } catch (const std::exception& error) {
        Log::Problem(Format("Purchase {} stays owed: {}", purchaseId, error.what()));
    }
}

Host::RewardCallback PurchaseLedger::Confirming(const std::string& key, Host::PurchaseCallback onPurchase) const {
    // The callback holds its own copy of the ledger, so it can run after the original object is
    // gone.
    return [ledger = *this, key, onPurchase = std::move(onPurchase)] {
        Log::Info(Format("Purchase of {} confirmed", key));
        const std::optional<OwedPurchase> purchase = ledger.Take(key);
        // Without a record the game's callback does not run; the player sees a toast instead.
        if (!purchase) return Host::Current().ShowToast(kNotTaken);
        if (onPurchase) onPurchase(*purchase);
    };
}
