#pragma once

#include "engine/core/Enum.h"

/// The shelves of the store, which are also the groups of the inventory.
enum class StoreCategory {
    promo,
    limited,
    potions,
    boosts,
    emblems,
    cubes,
    exp_ups,
    tickets,
    special,
    misc,
    gold,
    diamond,
    exchange
};
ENUM_NAMES(StoreCategory, promo, limited, potions, boosts, emblems, cubes, exp_ups, tickets, special, misc, gold,
           diamond, exchange);
