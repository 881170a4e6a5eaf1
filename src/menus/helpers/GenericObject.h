#pragma once

#include "engine/scene/Behaviour.h"

/// Lets a binding or an animation event switch its object.
class GenericObject : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
};
