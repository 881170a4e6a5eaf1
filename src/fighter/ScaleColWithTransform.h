#pragma once

#include "engine/scene/Behaviour.h"

class CircleCollider;

/// Keeps a circle's radius in step with the y scale of another object.
class ScaleColWithTransform : public Behaviour {
public:
    Ref<SceneObject> target;
    float scaleRate = 1;
    Ref<CircleCollider> cirCol;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
