#pragma once

#include "match/maps/EnvironmentManager.h"

class AutoRailgun;
class BossShield;
class Tween;

/// A map on which a turret fires at the player, a shield protects the enemy, and a shuttle passes now and then.
class MapRailgun : public EnvironmentManager {
public:
    Ref<AutoRailgun> railgun;
    Ref<BossShield> bossShield;

    /// Raises the shield around the enemy, as strong as the enemy's own health.
    void OnGameStart() override;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine WakeRailgun();
    Routine ShuttleFlyBy();

    Ref<SceneObject> objShuttle;
    std::vector<float> shuttleFlyByDelay;
};
