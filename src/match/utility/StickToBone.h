#pragma once

#include "engine/scene/Behaviour.h"

/// Follows an animated target, at the distance at which it was created.
class StickToBone : public Behaviour {
public:
    Ref<SceneObject> target;
    Vec3 offset{0};

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;
};
