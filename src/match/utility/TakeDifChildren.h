#pragma once

#include "engine/scene/Behaviour.h"

/// Holds a reference that a template sets.
class TakeDifChildren : public Behaviour {
public:
    Ref<SceneObject> targ;

    void Describe(Fields& fields) override;
};
