#pragma once

#include "engine/scene/Behaviour.h"

/// Wipes its object's trail each time it starts running.
class AutoClear : public Behaviour {
public:
    void OnActivate() override;
};
