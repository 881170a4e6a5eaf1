/*
 * Turns the angular velocity into an angle and an axis for each frame. A zero velocity has no
 * axis, so the rotation is then left alone.
 */
#include "menus/decor/SpinningBody.h"

#include "engine/Engine.h"

void SpinningBody::OnAnimate() {
    const float degrees = Length(angularVelocity) * kRadiansToDegrees * Time::Delta();
    if (degrees > 0) Object()->SetRotation(AngleAxis(degrees, Normalized(angularVelocity)) * Object()->Rotation());
}
