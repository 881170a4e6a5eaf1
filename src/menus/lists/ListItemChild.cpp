/*
 * Registers the parts of a consumable group with the scene system, all of them required.
 */
#include "menus/lists/ListItemChild.h"

#include "engine/Engine.h"
#include "engine/ui/Toggle.h"
#include "menus/lists/ItemConsumable.h"

REGISTER_BEHAVIOUR(ListItemChild);

void ListItemChild::Describe(Fields& fields) { REQUIRED_FIELDS(tableListItem, toggle, itemChild); }
