#pragma once

#include "engine/scene/Behaviour.h"

class SpriteRenderer;

/// Shows which of the three heights its parent, a fighter, stands on: under it a rung for each height from the first
/// above the ground up to its own, its own lit, and a fading drop from there to its shadow. On the ground it shows
/// nothing, as the shadow under the feet says as much.
class HeightMarks : public Behaviour {
public:
    /// One for each height above the ground, lowest first.
    std::vector<Ref<SpriteRenderer>> rungs;
    Ref<SpriteRenderer> drop;

    void Describe(Fields& fields) override;
    void OnLateFrame() override;
};
