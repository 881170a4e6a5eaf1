/*
 * Moves an object along x at a steady speed and wraps it round at the limits, while a speed of 0
 * leaves it still.
 */
#include "match/maps/scenery/EnvFlyBy.h"

#include "engine/Engine.h"

REGISTER_BEHAVIOUR(EnvFlyBy);

void EnvFlyBy::Describe(Fields& fields) { OPTIONAL_FIELDS(moveSpeed, maxX); }

void EnvFlyBy::OnFrame() {
    if (moveSpeed == 0) return;
    Vec3 position = Object()->LocalPosition();
    position.x += moveSpeed * Time::Delta();
    // Testing the direction too lets an object start beyond the edge that it is flying away from.
    if (moveSpeed > 0 && position.x > maxX) position.x = -maxX;
    if (moveSpeed < 0 && position.x < -maxX) position.x = maxX;
    Object()->SetLocalPosition(position);
}
