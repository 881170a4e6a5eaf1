#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class SkillProjectile;

/// Lets a template name a set of projectiles. It fires none of them: fighters take their skills from the pool.
class SkillSpawner : public Behaviour {
public:
    std::vector<Ref<SkillProjectile>> projectiles;

    void Spawn() {}

    void Describe(Fields& fields) override;
};
