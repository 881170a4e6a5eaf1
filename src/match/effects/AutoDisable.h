#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

/// Switches its object off `lifeTime` seconds after each activation; -1 is never.
class AutoDisable : public Behaviour {
public:
    float lifeTime = -1;
    Countdown currentLifeTime;

    /// Counts from now.
    void SetLifeTime(float seconds);

    void Describe(Fields& fields) override;
    void OnActivate() override { currentLifeTime = lifeTime; }
    void OnFrame() override;
    void OnDeactivate() override { currentLifeTime = -1; }
};
