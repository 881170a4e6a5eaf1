#pragma once

#include "data/StoreCategory.h"
#include "engine/core/Json.h"

/// The rows of one shelf, in table order, as `ListItem_Store` shows them and `PopUpBuy` sells them.
Json BuildShelfRows(StoreCategory category);
/// The super sale takes the place of the two rotating shelves, unless its pack is on one of them.
bool IsHiddenBySuperSale(StoreCategory category);
bool IsOnSuperSale(StoreCategory category);
