#pragma once

#include "engine/scene/Behaviour.h"

/// For trying skills out: keeps every projectile below its object armed, as the enemy fighter's.
class TestProjectile : public Behaviour {
public:
    void OnFrame() override;
};
