/*
 * Activation loads a countdown from shakeDelay, and its expiry passes the power and duration to
 * the shared camera.
 */
#include "match/effects/AutoShakeCam.h"

#include "engine/Engine.h"
#include "match/camera/CameraFollow.h"

REGISTER_BEHAVIOUR(AutoShakeCam);

void AutoShakeCam::Describe(Fields& fields) { OPTIONAL_FIELDS(shakeDelay, shakePwr, shakeDur); }

void AutoShakeCam::OnFrame() {
    if (curShakeDelay.Expires(Time::Delta())) CameraFollow::instance()->ShakeCamera(shakePwr, shakeDur);
}
