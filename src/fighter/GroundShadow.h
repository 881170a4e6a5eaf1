#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object on the ground below its parent, smaller the higher the parent is.
class GroundShadow : public Behaviour {
public:
    void OnLateFrame() override;
};
