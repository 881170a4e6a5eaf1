#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

/// Shakes the fight camera `shakeDelay` seconds after each activation; -1 is never.
class AutoShakeCam : public Behaviour {
public:
    float shakeDelay = -1, shakePwr = 0.1f, shakeDur = 0.05f;
    Countdown curShakeDelay;

    void Describe(Fields& fields) override;
    void OnActivate() override { curShakeDelay = shakeDelay; }
    void OnFrame() override;
};
