/*
 * Copies the target camera's size onto its own camera anew in each frame.
 */
#include "match/camera/CopyCam.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_BEHAVIOUR(CopyCam);

void CopyCam::Describe(Fields& fields) { REQUIRED_FIELDS(target); }

void CopyCam::OnFrame() { Get<Camera>()->size = target->size; }
