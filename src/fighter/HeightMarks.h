#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;

/// Shows which of the three heights its parent, a fighter, stands on: under it a rung for each height from the first
/// above the ground up to its own, its own lit, and a fading drop from there to its shadow. On the ground it shows
/// nothing, as the shadow under the feet says as much. A lit rung lies over a passed one, and the player's over the
/// enemy's, so that one fighter above another never hides the lower one's height.
class HeightMarks : public Behaviour {
public:
    /// One for each height above the ground, lowest first.
    std::vector<Ref<SpriteRenderer>> rungs;
    Ref<SpriteRenderer> drop;
    /// The marks of the player's side and of the enemy's, so that each fighter's height reads as whose it is. A
    /// fighter of neither side keeps the colours that its template gives.
    std::vector<Color> sideColors;

    void Describe(Fields& fields) override;
    void OnLateFrame() override;
};
