#pragma once

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

class AttackBox;
class BaseCharacter;

/// One contact of an attack box with an enemy fighter, from the dodge to the reaction.
/// It draws its random values in a fixed order: dodge, debuff, critical hit, life steal, purge.
class FighterHit {
public:
    /// `factor` is the box's own damage factor against this target.
    FighterHit(AttackBox& box, Ref<BaseCharacter> target, float factor, Vec3 hitPos);

    void Resolve();

private:
    bool RollDodge() const;
    bool IsOutOfMeleeReach() const;
    void BurnMana() const;
    /// Returns the mana burnt.
    float BurnShare(float share) const;
    float PowerBonus() const;
    bool IsBackstab() const;
    bool DecideCrit() const;
    bool IsCritForced() const;
    float LandCrit() const;
    float BreakIce() const;
    void Curse() const;
    float Damage(float critFactor, float iceFactor) const;
    void StealLife(float dealt) const;
    void PurgePoison() const;
    void PlayQueuedSlowMotion() const;
    void CloseIn() const;
    Vec3 Point() const;

    AttackBox& box_;
    Ref<BaseCharacter> owner_, target_;
    float factor_;
    Vec3 hitPos_;
    bool isBackstab_ = false;
};
