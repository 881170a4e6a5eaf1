#pragma once

#include "engine/scene/Behaviour.h"

class TweenScale;

/// A ring of hot air that grows and weakens. Its strength shows as the opacity of its object's renderer.
class Heatwave : public Behaviour {
public:
    /// By default the one on its own object.
    Ref<TweenScale> twnScale;
    float startDistortion = 40, currentDistortion = 0;

    void StartEffect();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { StartEffect(); }
    void OnFrame() override;
};
