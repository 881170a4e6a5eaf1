/*
 * Runs a position tween whose end calls OnFinishFlying, which starts the next crossing, so the
 * loop depends on that binding. Each crossing sets out from the stored start again: with x at -900
 * it flies to 900.
 */
#include "menus/decor/ShipFlyBy.h"

#include "engine/Engine.h"
#include "engine/animation/TweenPosition.h"

REGISTER_BEHAVIOUR(ShipFlyBy);

void ShipFlyBy::Describe(Fields& fields) {
    REQUIRED_FIELDS(twnPos);
    OPTIONAL_FIELDS(minDur, maxDur, minY, maxY);
    ACTIONS(OnFinishFlying);
}

void ShipFlyBy::OnStart() {
    startPos = Object()->LocalPosition();
    Cross();
}

void ShipFlyBy::OnFinishFlying() const {
    twnPos->delay = 0;
    Cross();
}

void ShipFlyBy::Cross() const {
    const float height = Random::Cosmetic().Float(minY, maxY);
    twnPos->from = {startPos.x, height, startPos.z};
    twnPos->to = {-startPos.x, height, startPos.z};
    twnPos->duration = Random::Cosmetic().Float(minDur, maxDur);
    twnPos->Restart();
}
