#pragma once

#include "fighter/BaseCharacter.h"

/// The foe of the first-launch tutorial that stands still until it is destroyed. Its blast takes all the health of
/// the player's fighter and knocks it down; only the tutorial keeps that fighter alive.
class HellPortal : public BaseCharacter {
public:
    void Spawn() override;
    void Die() override;

    void Describe(Fields& fields) override;

private:
    Ref<Particles> effectDieExplosion, effectPortal;
    Ref<Tween> twnAlphaSky, twnCollapse;
    Ref<AttackBox> abExplosion;
};
