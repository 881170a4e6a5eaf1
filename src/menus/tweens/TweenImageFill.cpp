/*
 * Registers the tween as a behaviour; its code is all inline.
 */
#include "menus/tweens/TweenImageFill.h"

#include "engine/scene/Registry.h"

REGISTER_BEHAVIOUR(TweenImageFill);
