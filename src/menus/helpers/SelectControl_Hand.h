#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Tween;

/// A hand that shows where to tap.
class SelectControl_Hand : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// Replays the hand, and every tween of this target.
    void PlayAnimTap(int index) const;

private:
    Ref<Tween> twnHand;
    std::vector<Ref<SceneObject>> goClicks;
};
