#pragma once

#include <string_view>
#include <vector>

#include "data/checks/TableEntry.h"

/// What the game can hand to a player, for the rules about prices and rewards.
class Goods {
public:
    explicit Goods(ContentCheck& check);

    /// The records of the Equips table that have a store category.
    const std::vector<TableEntry>& Catalogue() const { return catalogue_; }
    bool IsItem(std::string_view id) const;
    /// `id`, named at `place`, is a currency, a cube or a catalogue item.
    void ExpectGood(const TableEntry& place, std::string_view id) const;
    /// An object of such ids and whole amounts, not empty.
    void ExpectReward(const TableEntry& reward) const;

private:
    std::vector<TableEntry> catalogue_;
};
