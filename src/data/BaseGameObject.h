#pragma once

#include "data/KeyProcessorInterface.h"
#include "engine/scene/Behaviour.h"

/// Base of the scene managers and the screens: a behaviour that can be offered keys.
class BaseGameObject : public Behaviour, public KeyProcessorInterface {
public:
    bool ProcessKey(Key) override { return false; }
};
