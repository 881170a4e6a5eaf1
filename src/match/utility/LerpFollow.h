/*
 * Follows in position only, and stays put while it has no target.
 */
#pragma once

#include "engine/scene/Behaviour.h"

/// Trails after a target.
class LerpFollow : public Behaviour {
public:
    Ref<SceneObject> target;
    float speed = 1;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
