#pragma once

#include "engine/scene/Behaviour.h"

/// Shrinks its object on a screen that is narrower than 16:9. The logical screen never changes, so once is enough.
class RatioScaler : public Behaviour {
public:
    static constexpr float baseRatio = 16.0f / 9;

    void OnCreate() override { Rescale({kScreenWidth, kScreenHeight}); }
    void Rescale(Vec2 screenSize) const;
};
