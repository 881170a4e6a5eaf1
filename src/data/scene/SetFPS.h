#pragma once

#include "engine/scene/Behaviour.h"

/// Sets the frame rate when it starts, in the development environment only.
class SetFPS : public Behaviour {
public:
    int fps = 50;

    void Describe(Fields& fields) override;
    void OnStart() override;
};
