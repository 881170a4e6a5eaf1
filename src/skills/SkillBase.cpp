/*
 * Counts two delays down frame by frame and spawns the matching effect as each runs out; contacts
 * spawn the impact directly. All three go through `Spawn`, which takes an object from the pool and
 * gives it a lifetime.
 */
#include "skills/SkillBase.h"

#include "data/PoolManager.h"
#include "engine/Engine.h"
#include "match/effects/AutoDisable.h"

REGISTER_BEHAVIOUR(SkillBase);

namespace {

// Writes the remaining time back, so the delay field is itself the clock and loses its configured
// value.
bool Expires(float& delay) {
    Countdown countdown = delay;
    const bool expires = countdown.Expires(Time::Delta());
    delay = countdown;
    return expires;
}

}  // namespace

void SkillBase::Describe(Fields& fields) {
    OPTIONAL_FIELDS(delayInit, delayProjectile, lifeTimeInit, lifeTimeProjectile, lifeTimeImpact, prefabInit,
                    prefabProjectile, prefabImpact);
}

void SkillBase::OnFrame() {
    if (Expires(delayInit)) objInit = Spawn(prefabInit, lifeTimeInit);
    if (Expires(delayProjectile)) objProjectile = Spawn(prefabProjectile, lifeTimeProjectile);
}

void SkillBase::OnContact(Ref<Collider> /*other*/) { objImpact = Spawn(prefabImpact, lifeTimeImpact); }

Ref<SceneObject> SkillBase::Spawn(const Ref<SceneObject>& prefab, float lifeTime) const {
    const Ref<SceneObject> effect = PoolManager::GetObject(prefab);
    if (!effect) return nullptr;
    // A pooled object may already carry the component from an earlier use, so it is reused and its
    // time set anew.
    effect->GetOrAdd<AutoDisable>()->SetLifeTime(lifeTime);
    effect->SetParent(Object()->Parent());
    return effect;
}
