/*
 * A released pointer or the StartRotate action fills a countdown, and the object turns while it
 * runs. Another tap refills the countdown instead of adding to it.
 */
#include "menus/decor/RotateDelay.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

REGISTER_BEHAVIOUR(RotateDelay);

void RotateDelay::Describe(Fields& fields) {
    OPTIONAL_FIELDS(delay, roundsPerSec, dir);
    ACTIONS(StartRotate);
}

void RotateDelay::OnFrame() {
    if (Input::PointerReleased()) StartRotate();
    if (secondsLeft <= 0) return;
    secondsLeft -= Time::Delta();
    Object()->SetLocalRotation(Object()->LocalRotation() * AngleAxis(Time::Delta() * 360 * roundsPerSec, dir));
}
