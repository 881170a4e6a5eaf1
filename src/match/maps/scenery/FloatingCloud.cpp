/*
 * Moves an object left at a steady speed and wraps it round at the map's edge.
 */
#include "match/maps/scenery/FloatingCloud.h"

#include "engine/Engine.h"
#include "match/GameManager.h"
#include "match/camera/CameraFollow.h"

REGISTER_BEHAVIOUR(FloatingCloud);

void FloatingCloud::Describe(Fields& fields) { OPTIONAL_FIELDS(moveSpeed); }

void FloatingCloud::OnFrame() {
    if (CameraFollow::instance() && CameraFollow::instance()->isInAction()) return;
    // One unit beyond the map: a width of 20 wraps from -11 to 11.
    const float edge = GameManager::mapWidth / 2 + 1;
    const float x = Position().x < -edge ? edge : Position().x;
    Object()->SetX(x - moveSpeed * Time::Delta());
}
