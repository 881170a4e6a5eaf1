/*
 * Projects a world point through the main camera onto the screen each frame; without a target or
 * camera the element stays put.
 */
#include "match/utility/StickGUItoWorld.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_BEHAVIOUR(StickGUItoWorld);

void StickGUItoWorld::Describe(Fields& fields) { OPTIONAL_FIELDS(targetWorldObject, offset); }

void StickGUItoWorld::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!targetWorldObject || !camera) return;
    SetPosition(WithZ(camera->WorldToScreen(Flat(targetWorldObject->Position() + offset)), Position().z));
}
