/*
 * Sends pooled minions in timed batches. OnFrame counts down to SpawnMinion, which draws the next
 * delay and the batch size and has SendOne prepare each minion. The list of those sent lets Init
 * kill the ones left over before it starts afresh.
 */
#include "match/maps/MinionSpawner.h"

#include "data/HeroStats.h"
#include "data/PoolManager.h"
#include "data/helpers/NumberHelpers.h"
#include "engine/Engine.h"
#include "engine/scene/Layers.h"
#include "match/GameManager.h"
#include "match/maps/MinionBase.h"

REGISTER_BEHAVIOUR(MinionSpawner);

namespace {

constexpr int kMinionDifficulty = 2;

}  // namespace

void MinionSpawner::Describe(Fields& fields) {
    BaseDestructible::Describe(fields);
    REQUIRED_FIELDS(prefabMinion);
    OPTIONAL_FIELDS(spawnDelay, spawnBatch, onSpawn);
    ACTIONS(SpawnMinion, DestroyMinions);
}

void MinionSpawner::Init() {
    DestroyMinions();
    minions.clear();
    SpawnMinion();
}

void MinionSpawner::OnFrame() {
    if (curSpawnDelay.Expires(Time::Delta())) SpawnMinion();
}

void MinionSpawner::SpawnMinion() {
    // Set before the early return, so that a call that finds no enemy still leads to another try.
    curSpawnDelay = GetRandomWithin(spawnDelay);
    // Between two rounds there is no enemy to take a level from.
    if (!GameManager::instance()->char1) return;
    // The upper bound of the draw is left out, hence the 1 added: a batch range of {1, 3} sends 1,
    // 2 or 3.
    for (int left = Random::Game().Int(At(spawnBatch, 0), At(spawnBatch, 1) + 1); left > 0; --left) SendOne();
    onSpawn.Emit();
}

void MinionSpawner::SendOne() {
    const Ref<MinionBase> minion = PoolManager::GetObject(prefabMinion)->Get<MinionBase>();
    // The pool can hand out a minion that is already listed.
    if (!Contains(minions, minion)) minions.push_back(minion);
    // The team comes first, because TakeCurrentEnemy chooses the enemy by it.
    minion->teamId = teamId;
    minion->Object()->SetLayer(Layers::Id(teamId == 0 ? "Char0" : "Char1"));
    minion->SetPosition({Position().x, GameManager::height0, 0});
    minion->heroStats =
        HeroStats::GetLinearHeroStats(minion->Name(), GameType::Training, "", nullptr, 1,
                                      GameManager::instance()->char1->heroLevel, GameManager::SetUp().aiUpgradeLevel);
    minion->TakeCurrentEnemy();
    minion->Spawn();
    minion->StartAI(kMinionDifficulty);
}

void MinionSpawner::DestroyMinions() {
    for (const Ref<MinionBase>& minion : minions) {
        // Minions that have gone back to the pool are inactive and are passed over.
        if (minion && minion->IsActive()) minion->SetHealth(0);
    }
}
