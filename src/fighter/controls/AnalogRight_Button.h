#pragma once

#include "engine/scene/Behaviour.h"

/// Marks a button of the right pad, so that others can find it and point at it.
class AnalogRight_Button : public Behaviour {};
