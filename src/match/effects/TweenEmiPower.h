#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class RenderGroup;

/// Runs the white flash of some figures from `from` to `to`.
class TweenEmiPower : public Behaviour {
public:
    std::vector<Ref<RenderGroup>> mats;
    float from = 1;
    float to = 0;
    float dur = 0.5f;
    float progress = 0;
    bool isPlaying = false;

    void Play(bool reset = true);
    void ResetTween();
    void Stop() { isPlaying = false; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void SetFlash(float flash) const;

    float dif = 0;
};
