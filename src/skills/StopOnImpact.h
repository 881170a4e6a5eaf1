#pragma once

#include "engine/scene/Behaviour.h"

class SkillProjectile;

/// A sensor that halts a projectile at the first enemy fighter that it touches.
class StopOnImpact : public Behaviour {
public:
    Ref<SkillProjectile> target;
    Ref<Collider> box;

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnContact(Ref<Collider> other) override;
};
