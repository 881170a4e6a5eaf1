#pragma once

#include "engine/core/Enum.h"

/// The six classes, as bits so that a node can allow several. A class's position here is its class index, which is
/// the `type` of a hero in the characters table.
enum class HeroClass { FIRE = 1, DARK = 2, TOXIC = 4, ICE = 8, BLOOD = 16, ELECTRIC = 32 };
ENUM_NAMES(HeroClass, FIRE, DARK, TOXIC, ICE, BLOOD, ELECTRIC);

inline constexpr int kHeroClassCount = 6;
