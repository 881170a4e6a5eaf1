#include "match/maps/MapRailgun.h"

#include "data/Utils.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "fighter/BossShield.h"
#include "match/GameManager.h"
#include "match/maps/AutoRailgun.h"
#include "match/utility/AttachTransform.h"

REGISTER_BEHAVIOUR(MapRailgun);

void MapRailgun::Describe(Fields& fields) {
    EnvironmentManager::Describe(fields);
    REQUIRED_FIELDS(railgun, bossShield, objShuttle, shuttleFlyByDelay);
}

void MapRailgun::OnStart() {
    EnvironmentManager::OnStart();
    Run(WakeRailgun());
    Run(ShuttleFlyBy());
}

Routine MapRailgun::WakeRailgun() {
    // The turret needs a target and the enemy's stats, which the set-up may not have chosen yet.
    co_await Wait::Until(
        [] { return GameManager::instance() && GameManager::instance()->char0 && GameManager::SetUp().char1stats; });
    railgun->SetActive(true);
}

Routine MapRailgun::ShuttleFlyBy() {
    const std::vector<Ref<Tween>> shuttleTweens = objShuttle->GetAllInChildren<Tween>();
    while (true) {
        Utils::PlayTweens(shuttleTweens, true, true, true);
        co_await Wait::Seconds(Random::Cosmetic().Float(At(shuttleFlyByDelay, 0), At(shuttleFlyByDelay, 1)));
    }
}

void MapRailgun::OnGameStart() {
    // A later set-up has emptied the list of fighters and the pool, which held parts of the turret.
    if (railgun->spawned) railgun->Spawn();

    const Ref<BaseCharacter>& boss = GameManager::instance()->char1;
    bossShield->Get<AttachTransform>()->target = boss->Object();
    bossShield->teamId = 1;
    bossShield->owner = boss;
    bossShield->maxHealth = boss->maxHealth;
    bossShield->Spawn();
}
