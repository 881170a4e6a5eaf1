#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

/// Slows the match and dims the stage `delay` seconds after each activation. A duration of 0 leaves either out.
class AutoSlowMotion : public Behaviour {
public:
    float delay = 0;
    Countdown currentDelay;
    float timeScale = 0.1f, slowDur = 1, dimDur = 0.4f;

    void StartEffect();

    void Describe(Fields& fields) override;
    void OnActivate() override { currentDelay = delay; }
    void OnFrame() override;
};
