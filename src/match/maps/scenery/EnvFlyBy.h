#pragma once

#include "engine/scene/Behaviour.h"

/// Flies along its local x and, past `maxX` on either side, begins again from the other.
class EnvFlyBy : public Behaviour {
public:
    float moveSpeed = 1, maxX = 18;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
