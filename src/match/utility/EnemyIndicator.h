#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object on the enemy fighter's hip, at its own depth.
class EnemyIndicator : public Behaviour {
public:
    void OnFrame() override;
};
