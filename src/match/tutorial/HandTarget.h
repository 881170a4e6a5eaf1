#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

class Image;
class Tween;
class TweenAlpha;
class TweenColor;
class TweenPosition;
class TweenScale;
class UiGroup;

/// The side of the point touched on which the glove lies. Its label lies on the glove, so it covers nothing that the
/// glove leaves in sight.
enum class HandSide { Below, Right, Left, Above };
ENUM_NAMES(HandSide, Below, Right, Left, Above);

/// A hand that acts out a gesture at its parent's origin. Each gesture shows it; its owner hides it.
class HandTarget : public Behaviour {
public:
    /// Every gesture keeps the side until the next call.
    void ComeFrom(HandSide side);
    /// Comes from `side`, or from the first other side that keeps the glove and its label whole on screen.
    void ComeFromWithin(HandSide side);
    void PlayAnimTap(bool isDouble);
    void PlayAnimHold();
    void PlayAnimSwipe(Vec2 from, Vec2 to);

    void Describe(Fields& fields) override;

private:
    /// Shows the hand at rest, with no ring and no label.
    void Rest();
    void PulseRing(float seconds) const;
    void FlashLabel(const std::string& label, float toAlpha, float seconds) const;
    bool IsOnScreen() const;

    Ref<Image> redFinger;
    Ref<TweenScale> twnScale_hand, twnScale_target;
    Ref<TweenColor> twnColor_target;
    Ref<TweenAlpha> twnAlpha_text, twnAlpha_hand;
    Ref<Tween> twnRot_hand;
    Ref<TweenPosition> twnPos_hand;
    Ref<UiGroup> cg_hand;
    /// Where the template puts the label, for a glove below the point touched; read at the first turn.
    std::optional<Vec2> labelBelow;
};
