#pragma once

#include "engine/core/Countdown.h"
#include "engine/scene/Behaviour.h"

/// Spawns an opening effect and a flying effect after their delays, once in its life, and an impact at each contact.
/// Each is a sibling from the pool that switches itself off after its own time.
class SkillBase : public Behaviour {
public:
    /// -1 is never.
    float delayInit = 0, delayProjectile = 0;
    float lifeTimeInit = 0.5f, lifeTimeProjectile = 10, lifeTimeImpact = 0.5f;
    Ref<SceneObject> prefabInit, prefabProjectile, prefabImpact;
    /// The latest of each.
    Ref<SceneObject> objInit, objProjectile, objImpact;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnContact(Ref<Collider> other) override;

private:
    /// None for no template.
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, float lifeTime) const;
};
