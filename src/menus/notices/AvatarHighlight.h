#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class Particles;
class Tween;
class TweenAlpha;

/// The effect on a chosen avatar: a burst, a flash, a frame that grows in, and images that blink in turn.
class AvatarHighlight : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Play();
    /// The flash alone.
    void PlaySelectEffect() const;

private:
    Routine StartBlinking();

    Ref<Particles> particle;
    Ref<Tween> twnAlpha_Btn;
    Ref<Tween> twnAlpha_F, twnScale_F;
    std::vector<Ref<TweenAlpha>> twnAlphas;
};
