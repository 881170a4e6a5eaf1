/*
 * Restarts the wall's alpha tween on every flash, so that a second hit begins it anew.
 */
#include "fighter/ShieldWall.h"

#include "engine/Engine.h"
#include "engine/animation/TweenAlpha.h"

REGISTER_BEHAVIOUR(ShieldWall);

void ShieldWall::Describe(Fields& fields) {
    REQUIRED_FIELDS(twnAlpha);
    ACTIONS(Flash);
}

void ShieldWall::Flash() { twnAlpha->Restart(); }
