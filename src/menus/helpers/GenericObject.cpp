/*
 * Offers switching its object on and off as two named actions.
 */
#include "menus/helpers/GenericObject.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(GenericObject);

void GenericObject::Describe(Fields& fields) { ACTIONS(Enable, Disable); }
