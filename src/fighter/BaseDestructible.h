#pragma once

#include "engine/scene/Behaviour.h"

class AttackBox;

/// A thing on the map that has health and that the attacks of other teams wear down.
class BaseDestructible : public Behaviour {
public:
    int teamId = -1;
    Ref<Collider> hitBox;
    float maxHealth = 1;
    bool isDead = false;

    float health() const { return health_; }
    /// Nothing left destroys it.
    virtual void SetHealth(float value);
    virtual void Die();
    virtual void Spawn();
    /// Returns the damage dealt, which follows the attacker's stats.
    virtual float TakeHit(float damage, Ref<AttackBox> sourceAB);

    void Describe(Fields& fields) override;

private:
    float health_ = 1;
};
