#pragma once

#include "engine/core/Maths.h"

class Driver;

/// Whole gestures of a finger that is not in use, run through the frames that they take. Points have y up.
void Tap(Driver& driver, Vec2 point, double holdSeconds = 0);
void Drag(Driver& driver, Vec2 from, Vec2 to);
