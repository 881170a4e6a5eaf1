#pragma once

#include "engine/scene/Behaviour.h"

/// Drifts left across the map and comes in again from the right. It holds still during a close-up.
class FloatingCloud : public Behaviour {
public:
    float moveSpeed = 1;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
