/*
 * Four grades run from commonest to rarest, with a name for each.
 */
#pragma once

#include "engine/core/Enum.h"

enum class Rarity { Common, Uncommon, Rare, Legendary };
ENUM_NAMES(Rarity, Common, Uncommon, Rare, Legendary);
