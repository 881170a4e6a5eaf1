#pragma once

#include "engine/scene/Behaviour.h"

/// Lets a button switch an object on and off.
class ToggleObjectActive : public Behaviour {
public:
    Ref<SceneObject> target;

    void Describe(Fields& fields) override;
    void OnClickToggle();
};
