#pragma once

#include "engine/scene/Behaviour.h"

/// Hangs over the head of the player's own fighter wherever it stands, on any height and on either side, so that the
/// player never has to guess which of the two is theirs.
class OwnFighterMark : public Behaviour {
public:
    /// World units between the top of the figure and the mark.
    float gap = 0.3f;
    /// How fast the mark follows the figure's top up and down, a share a second: a raised arm should not toss it.
    float followRate = 10;

    void Describe(Fields& fields) override;
    /// Late, once the figures have taken this frame's pose.
    void OnLateFrame() override;
};
