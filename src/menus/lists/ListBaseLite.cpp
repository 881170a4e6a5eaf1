/*
 * Registers the list marker with the engine under its class name.
 */
#include "menus/lists/ListBaseLite.h"

#include "engine/scene/Registry.h"

REGISTER_BEHAVIOUR(ListBaseLite);
