#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class RenderGroup;

/// Draws the tint of some figures toward `toColor`, and holds it there until stopped.
class TweenMatsColor : public Behaviour {
public:
    std::vector<Ref<RenderGroup>> mats;
    Color toColor;
    float dur = 0.5f;
    float progress = 0;
    bool isPlaying = false;

    void Play(bool reset = true);
    void ResetTween() { progress = 0; }
    void Stop() { isPlaying = false; }

    void Describe(Fields& fields) override;
    void OnFrame() override;
};
