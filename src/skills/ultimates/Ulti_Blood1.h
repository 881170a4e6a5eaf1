#pragma once

#include "skills/SkillProjectile.h"

class RenderGroup;

/// A great crescent that passes behind the fighters. In a mirror match it is as grey as its caster.
class Ulti_Blood1 : public SkillProjectile {
public:
    Ref<RenderGroup> meshRenderer;

    void ActualAttack() override;
    void ProcessCollision(Ref<Collider> col, Vec3 hitPos) override;

    void Describe(Fields& fields) override;
};
