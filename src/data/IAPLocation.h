/*
 * Labels the starting point of a real-money purchase; the list of names below must match the
 * enumerators, so change both together.
 */
#pragma once

#include "engine/core/Enum.h"

/// Where a purchase for real money started.
enum class IAPLocation {
    StoreGem,
    StoreGold,
    PopUpSale_offerButton,
    PopUpSale_doneTutUpgrade,
    PopUpSale_dailyAppLaunch,
    PopUpAfterPlay_galaxy,
    PopUpAfterPlay_versus,
    StarterSale,
    DailySale
};
ENUM_NAMES(IAPLocation, StoreGem, StoreGold, PopUpSale_offerButton, PopUpSale_doneTutUpgrade, PopUpSale_dailyAppLaunch,
           PopUpAfterPlay_galaxy, PopUpAfterPlay_versus, StarterSale, DailySale);
