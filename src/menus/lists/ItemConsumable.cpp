/*
 * Registers the slot and lets a scene leave out any of its four references.
 */
#include "menus/lists/ItemConsumable.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/lists/ListItemChild.h"

REGISTER_BEHAVIOUR(ItemConsumable);

void ItemConsumable::Describe(Fields& fields) { OPTIONAL_FIELDS(amountText, priceText, iconImage, itemFather); }
