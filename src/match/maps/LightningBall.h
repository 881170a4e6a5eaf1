#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

class AutoStopParticle;
class CircleCollider;
class Particles;

/// Hangs over a map until it is struck, then overcharges every fighter that its swelling blast reaches.
class LightningBall : public Behaviour {
public:
    static constexpr float explosionRadius = 2.5f;

    Ref<AutoStopParticle> effect_charge;

    float currentExpRad() const;
    void SetCurrentExpRad(float radius);
    void Explode();
    void DisableBox();

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnContact(Ref<Collider> other) override;

private:
    Ref<CircleCollider> colExp;
    Ref<Particles> effect_explosion;
    float overchargeDur = 5, attackLifeTime = 0.25f;
    Countdown currentAttackLifeTime;
};
