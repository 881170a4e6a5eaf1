#pragma once

#include "menus/decor/SpinningBody.h"

/// Tumbles gently, and now and then eases one axis into the other direction.
class RandomSpin2 : public SpinningBody {
public:
    /// The angular velocity that it eases towards.
    Vec3 direction{0};

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;
    static float RandomPosNeg(float absValue);

private:
    void ChangeDirection();

    /// The least and the most seconds between changes.
    Vec2 interval{3, 5};
    float aVel = 1.1f;
    float defaultLerpSpeed = 0.25f;
    float currentInterval = 0;
};
