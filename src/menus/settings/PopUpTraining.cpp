/*
 * Registers the popup's type and adds nothing to its base.
 */
#include "menus/settings/PopUpTraining.h"

#include "engine/scene/Registry.h"

REGISTER_BEHAVIOUR(PopUpTraining);
