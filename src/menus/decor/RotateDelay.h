#pragma once

#include "engine/scene/Behaviour.h"

/// Spins its object for a while after each tap, wherever that falls.
class RotateDelay : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void StartRotate() { secondsLeft = delay; }

private:
    /// How long it spins.
    float delay = 0;
    float roundsPerSec = 1;
    /// The axis, in the object's own space.
    Vec3 dir = kUp;
    float secondsLeft = 0;
};
