/*
 * Turns a two-finger pinch into a target zoom and eases the current zoom toward it. `touchCount`
 * keeps the last frame's number of fingers, which tells the start of a pinch from its middle and
 * end.
 */
#include "galaxy/PitchZoom.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace {
constexpr int kPinchFingers = 2;
}

REGISTER_BEHAVIOUR(PitchZoom);

void PitchZoom::Describe(Fields& fields) {
    REQUIRED_FIELDS(minValue, maxValue);
    OPTIONAL_FIELDS(speed);
}

void PitchZoom::ResetZoom() {
    value = 1;
    targetValue = Contains(Name(), "_0") ? (maxValue + minValue) / 2 : minValue;
    startDistance = 0;
    startValue = 1;
    touchCount = 0;
}

void PitchZoom::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    if (Count(touches) == kPinchFingers) {
        FollowPinch(Distance(touches.front().position, touches.back().position));
    } else if (touchCount == kPinchFingers) {
        onZoomStop.Emit();
    }
    // Updated after the tests above, which need the old count.
    touchCount = Count(touches);
    if (value != targetValue) value = Lerp(value, targetValue, Time::Delta() * speed);
}

void PitchZoom::FollowPinch(float distance) {
    if (touchCount != kPinchFingers) {
        startDistance = distance;
        startValue = value;
        onZoomStart.Emit();
    } else if (startDistance > 0) {
        // From zoom 1.2, fingers spread from 200 to 300 apart aim at 1.8.
        targetValue = Clamp(distance * startValue / startDistance, minValue, maxValue);
    }
}
