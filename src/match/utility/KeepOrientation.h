#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object from turning with its parent.
class KeepOrientation : public Behaviour {
public:
    /// In the world, as pitch, yaw and roll.
    Vec3 rotation{0};

    void Describe(Fields& fields) override;
    void OnFrame() override { Object()->SetEuler(rotation); }
};
