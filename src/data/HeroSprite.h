#pragma once

#include "engine/core/Enum.h"

/// The pictures of a hero's sheet, in the sheet's order.
enum class HeroSprite {
    Full,
    Portrait,
    BigPortrait,
    CubePortrait,
    SmallPortrait,
    HeadPortrait,
    ColumnPortrait,
    CubeTopPrizePortrait
};
ENUM_NAMES(HeroSprite, Full, Portrait, BigPortrait, CubePortrait, SmallPortrait, HeadPortrait, ColumnPortrait,
           CubeTopPrizePortrait);
