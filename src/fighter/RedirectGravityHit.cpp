/*
 * Only registers the behaviour, which adds no fields or code.
 */
#include "fighter/RedirectGravityHit.h"

#include "engine/scene/Fields.h"

REGISTER_BEHAVIOUR(RedirectGravityHit);
