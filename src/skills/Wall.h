#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class AttackBox;
class BaseCharacter;
class BoxCollider;
class SoundSource;

/// Keeps fighters out of its width. A skill's wall lets its owner and ethereal fighters pass, and hurts the others.
class Wall : public Behaviour {
public:
    static constexpr std::string_view kLayer = "Wall";

    /// None for a neutral wall.
    Ref<AttackBox> ab;
    Ref<BoxCollider> col;
    Ref<SoundSource> asWallTouch;
    float hitInterval = 0.1f;
    Countdown currentHitInterval;
    /// A fighter this near the centre line is pushed away from its enemy.
    float centerDist = 0.3f;
    /// The clearance after a push.
    float gap = 0.7f;
    int framesPassed = 0;

    void Describe(Fields& fields) override;
    void OnActivate() override { framesPassed = 0; }
    void OnFixedStep() override;
    void OnFrame() override;

private:
    /// Tells whether the fighter touched the wall.
    bool PushOut(BaseCharacter& fighter) const;
    void Burn(const Ref<BaseCharacter>& fighter);
};
