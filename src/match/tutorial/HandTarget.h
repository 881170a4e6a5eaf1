#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Image;
class Tween;
class TweenAlpha;
class TweenColor;
class TweenPosition;
class TweenScale;
class UiGroup;

/// A hand that acts out a gesture at its parent's origin. Each gesture shows it; its owner hides it.
class HandTarget : public Behaviour {
public:
    void PlayAnimTap(bool isDouble);
    void PlayAnimHold();
    void PlayAnimSwipe(Vec2 from, Vec2 to);

    void Describe(Fields& fields) override;

private:
    /// Shows the hand at rest, with no ring and no label.
    void Rest();
    void PulseRing(float seconds) const;
    void FlashLabel(const std::string& label, float toAlpha, float seconds) const;

    Ref<Image> redFinger;
    Ref<TweenScale> twnScale_hand, twnScale_target;
    Ref<TweenColor> twnColor_target;
    Ref<TweenAlpha> twnAlpha_text, twnAlpha_hand;
    Ref<Tween> twnRot_hand;
    Ref<TweenPosition> twnPos_hand;
    Ref<UiGroup> cg_hand;
};
