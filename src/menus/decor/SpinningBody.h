#pragma once

#include "engine/scene/Behaviour.h"

/// Base of the decorations that tumble freely.
class SpinningBody : public Behaviour {
public:
    /// Radians a second about the world's axes.
    Vec3 angularVelocity{0};

    void OnAnimate() override;
};
