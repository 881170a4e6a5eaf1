/*
 * Collects the Equips records that carry a storeCategory when a Goods is built, then judges the
 * ids in rewards and prices against that list and the names of CurrencyType.
 */
#include "data/checks/Goods.h"

#include <algorithm>

#include "data/CurrencyType.h"

Goods::Goods(ContentCheck& check) {
    for (const TableEntry& section : TableEntry(check, "Equips").Children()) {
        for (const TableEntry& record : section.Children()) {
            if (record.Has("storeCategory")) catalogue_.push_back(record);
        }
    }
}

bool Goods::IsItem(std::string_view id) const {
    return std::ranges::any_of(catalogue_, [id](const TableEntry& item) { return item.Key() == id; });
}

void Goods::ExpectGood(const TableEntry& place, std::string_view id) const {
    place.Expect(TryParseEnum<CurrencyType>(id) || IsItem(id), "\"{}\" is no currency and no catalogue item", id);
}

void Goods::ExpectReward(const TableEntry& reward) const {
    reward.ExpectAtLeast(1);
    for (const TableEntry& amount : reward.Children()) {
        // An unknown id is reported at the reward as a whole, a bad amount at its own entry.
        ExpectGood(reward, amount.Key());
        amount.Expect(amount.Int() > 0, "must be above 0");
    }
}
