#pragma once

#include "engine/scene/Behaviour.h"

/// Turns its object steadily about its own up axis.
class BetterRotationScript : public Behaviour {
public:
    float degreesPerSecond = 120;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
