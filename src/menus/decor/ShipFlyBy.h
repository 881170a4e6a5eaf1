#pragma once

#include "engine/scene/Behaviour.h"

class TweenPosition;

/// Crosses from where it stands to the mirrored side again and again, each time at another height and speed.
/// Only the first crossing waits for the tween's delay.
class ShipFlyBy : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    /// Bound to the end of the tween.
    void OnFinishFlying() const;

private:
    void Cross() const;

    Ref<TweenPosition> twnPos;
    float minDur = 7, maxDur = 12;
    float minY = 0, maxY = 0;
    Vec3 startPos{0};
};
