/*
 * Multiplies the scale stored at the start, not the current one, so repeated presses do not add
 * up.
 */
#include "menus/helpers/ButtonScaleOnPress.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(ButtonScaleOnPress);

void ButtonScaleOnPress::Describe(Fields& fields) { OPTIONAL_FIELDS(scaleMult); }
