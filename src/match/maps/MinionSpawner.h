#pragma once

#include <vector>

#include "engine/core/Countdown.h"
#include "engine/scene/Signal.h"
#include "fighter/BaseDestructible.h"

class MinionBase;

/// Sends batches of minions into the fight for as long as it is active, whatever its own health.
class MinionSpawner : public BaseDestructible {
public:
    std::vector<Ref<MinionBase>> minions;
    /// After each batch.
    Signal<> onSpawn;

    /// Begins a round: the minions of the last one die, and a first batch comes at once.
    void Init();
    void SpawnMinion();
    void DestroyMinions();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void SendOne();

    /// Its name is the minion's id in the characters table.
    Ref<SceneObject> prefabMinion;
    std::vector<float> spawnDelay{5, 7};
    std::vector<int> spawnBatch{1, 1};
    Countdown curSpawnDelay;
};
