#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps an element of a screen-mode canvas over an object of the world.
class StickGUItoWorld : public Behaviour {
public:
    Ref<SceneObject> targetWorldObject;
    /// In world units.
    Vec3 offset{0};

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
