#pragma once

#include "menus/decor/SpinningBody.h"

/// Tumbles ever faster, up to a limit on each axis.
class RandomSpin : public SpinningBody {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Push(1); }
    void OnFrame() override;

private:
    /// Adds up to this share of the limit to each axis.
    void Push(float share);

    float maxAVel = 50;
};
