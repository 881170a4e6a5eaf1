#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object on a target's position, or rotation, or both.
class AttachTransform : public Behaviour {
public:
    Ref<SceneObject> target;
    Vec3 offsetPos{0};
    /// Which of the two follow.
    bool position = false;
    bool rotation = false;
    /// 0 follows at once.
    float lerpSpeedPos = 0;
    float lerpSpeedRot = 0;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void SyncPos(float speed);
    void SyncRot(float speed);
};
